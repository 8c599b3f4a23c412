#include "app/command_options.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "base/excerpt.h"

namespace keldora {
namespace {

std::string LowerCase(std::string text) {
  for (char& character : text)
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  return text;
}

std::string Joined(const std::vector<std::string>& names, const char* separator) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : separator) + name;
  return joined;
}

}  // namespace

// Hidden by the empty group, which also tells it from the command's own arguments.
void AddSurplus(CLI::App& command, std::vector<std::string>& surplus) {
  command.add_option("SURPLUS", surplus)->group("");
}

bool IsArgument(const CLI::Option* option) {
  return option->get_positional() && !option->nonpositional() && !option->get_group().empty();
}

bool IsOption(const CLI::Option* option) { return option->nonpositional(); }

std::string Alternatives(const std::vector<std::string>& names, const std::string& conjunction) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " " + conjunction + " " : ", ") + names[i];
  return text;
}

// A transform rather than a check: the value is rewritten to the name as written here, so the
// program compares names exactly and never sees "CSV".
CLI::Option* AddChoice(CLI::App& command, const std::string& name, std::string& value,
                       const std::vector<std::string>& names, const std::string& description) {
  CLI::Validator one_of(
      [names, name](std::string& typed) {
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&typed](const std::string& known) { return LowerCase(known) == LowerCase(typed); });
        if (found == names.end()) return name + " takes " + Alternatives(names) + ", not '" + Excerpt(typed) + "'";
        typed = *found;
        return std::string();
      },
      "");
  return command.add_option(name, value, description)->transform(one_of)->type_name(Joined(names, "|"));
}

}  // namespace keldora
