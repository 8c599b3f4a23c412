#include "app/command_refusal.h"

#include <algorithm>
#include <cstddef>

#include "app/command_options.h"
#include "app/help_layout.h"
#include "base/excerpt.h"

namespace keldora {
namespace {

// How a refusal about a command's options starts: "sheet: ", nothing at the top.
std::string Subject(const CLI::App* command) { return command ? command->get_name() + ": " : std::string(); }

std::string HelpHint(const CLI::App* command) {
  return "; try 'keldora " + (command ? command->get_name() + " " : std::string()) + "--help'";
}

std::string Quoted(const std::string& word) { return "'" + Excerpt(word) + "'"; }

std::vector<const CLI::App*> Commands(const CLI::App& app) {
  return app.get_subcommands([](const CLI::App*) { return true; });
}

const CLI::App* CommandNamed(const CLI::App& app, const std::string& name) {
  for (const CLI::App* command : Commands(app))
    if (command->get_name() == name) return command;
  return nullptr;
}

std::string NoSuchCommand(const CLI::App& app, const std::string& word) {
  std::vector<std::string> names;
  for (const CLI::App* command : Commands(app)) names.push_back(command->get_name());
  return "no command is called " + Quoted(word) + "; the commands are " + Alternatives(names, "and");
}

// "--units, --format or --help"; at the top, the options and "a command".
std::string OptionNames(const CLI::App& context, bool top) {
  std::vector<std::string> names;
  const CLI::Option* help = context.get_help_ptr();
  for (const CLI::Option* option : context.get_options(IsOption))
    if (option != help)
      for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  if (help != nullptr) names.push_back("--help");
  if (top) names.push_back("a command");
  return Alternatives(names);
}

std::string UnknownOption(const CLI::App& app, const CLI::App* command, const std::string& option) {
  if (!command) return "unknown option " + Quoted(option) + "; keldora takes " + OptionNames(app, true);
  return command->get_name() + ": unknown option " + Quoted(option) + "; it takes " + OptionNames(*command, false);
}

const CLI::Option* FlagNamed(const CLI::App& context, const std::string& name, bool is_short) {
  for (const CLI::Option* option : context.get_options(IsOption))
    if (option->get_items_expected_max() == 0 && (is_short ? option->check_sname(name) : option->check_lname(name)))
      return option;
  return nullptr;
}

// "one grade", "2 to 4 grades", "at least 1 word": the argument's name in lower case is its noun.
std::string CountOf(const CLI::Option& argument) {
  std::string noun = argument.get_name(true);
  std::transform(noun.begin(), noun.end(), noun.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  const int fewest = argument.get_expected_min();
  const int most = argument.get_expected_max();
  if (most == 1) return "one " + noun;
  if (most >= (1 << 20)) return "at least " + std::to_string(fewest) + " " + noun + (fewest == 1 ? "" : "s");
  return std::to_string(fewest) + (fewest == most ? "" : " to " + std::to_string(most)) + " " + noun + "s";
}

std::size_t IndexOf(const std::vector<std::string>& words, const std::string& word) {
  return static_cast<std::size_t>(std::find(words.begin(), words.end(), word) - words.begin());
}

// A word after "--" is an argument even when it starts with a dash.
bool IsOperand(const std::vector<std::string>& words, const std::string& word) {
  const std::size_t at = IndexOf(words, word);
  return std::find(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at), "--") !=
         words.begin() + static_cast<std::ptrdiff_t>(at);
}

// The command a word belongs to: none for a word before the command's name, which is the top's.
const CLI::App* OwnerOf(const CLI::App* command, const std::vector<std::string>& words, const std::string& word) {
  if (command && IndexOf(words, word) < IndexOf(words, command->get_name())) return nullptr;
  return command;
}

// The help to point to: the command's, but the top's for a word before the command that is no
// option (an option there belongs after the command's name, whose help names it).
const CLI::App* HelpOf(const CLI::App* command, const std::vector<std::string>& words, const std::string& extra) {
  const bool option = extra.starts_with('-') && !IsOperand(words, extra);
  return option ? command : OwnerOf(command, words, extra);
}

std::string Unexpected(const CLI::App& app, const CLI::App* command, const std::vector<std::string>& words,
                       const std::string& extra) {
  const bool argument = IsOperand(words, extra) || !extra.starts_with('-');
  const CLI::App* owner = OwnerOf(command, words, extra);
  if (!owner && argument) return NoSuchCommand(app, extra);
  if (!owner && command) return UnknownOption(app, nullptr, extra) + " (the options of " + command->get_name() + " follow its name)";
  if (!argument) return UnknownOption(app, owner, extra);
  const std::string arguments = ArgumentsUsage(*owner);
  return owner->get_name() + " takes " + (arguments.empty() ? "no arguments, not " : "only " + arguments + ", not also ") +
         Quoted(extra);
}

// The message of a validator of ours is whole after the parser's "NAME: ".
std::string Invalid(const CLI::App* command, const std::string& message) {
  std::string text = message;
  if (command)
    for (const CLI::Option* option : command->get_options()) {
      const std::string prefix = option->get_name(IsArgument(option)) + ": ";
      if (text.starts_with(prefix)) text.erase(0, prefix.size());
    }
  return Subject(command) + text;
}

bool Written(const CLI::Option& option, const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [&option](const std::string& word) {
    return word.starts_with("-") && word.size() > 1 && word != "--" && option.check_name(word.substr(0, word.find('=')));
  });
}

// An option written without its value or more than once, or an argument given too few or too
// many times.
std::string Miscounted(const CLI::App& context, const std::vector<std::string>& words) {
  for (const CLI::Option* option : context.get_options(IsOption)) {
    const int most = option->get_items_expected_max();
    if (most > 0 && static_cast<int>(option->count()) > most)
      return context.get_name() + ": " + option->get_name() + " takes one value, not " + std::to_string(option->count());
    if (option->count() > 0 || option->get_items_expected_min() == 0 || !Written(*option, words)) continue;
    std::string names = option->get_type_name();
    const bool choices = names.find('|') != std::string::npos;
    std::replace(names.begin(), names.end(), '|', ' ');
    return context.get_name() + ": " + option->get_name() + " needs a value" +
           (choices ? ": " + Alternatives(CLI::detail::split(names, ' ')) : "");
  }
  for (const CLI::Option* argument : context.get_options(IsArgument)) {
    const int given = static_cast<int>(argument->count());
    if (given == 0 && argument->get_required() && argument->get_expected_min() <= 1)
      return context.get_name() + " needs " + argument->get_name(true) + ": " + argument->get_description();
    if ((given > 0 || argument->get_required()) &&
        (given < argument->get_expected_min() || given > argument->get_expected_max()))
      return context.get_name() + " takes " + CountOf(*argument) + ", not " + std::to_string(given);
  }
  return {};
}

std::string LowerFirst(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// A value given to a flag, "--help=foo" or "-l3", or an unknown letter among short flags
// ("-Vx"), which the parser would take or skip.
std::string FlagRefusal(const CLI::App& app, const CLI::App* context, const std::string& word) {
  const CLI::App& options = context ? *context : app;
  const auto is_flag = [&](const std::string& name, bool is_short) {
    return FlagNamed(options, name, is_short) != nullptr || (context && FlagNamed(app, name, is_short) != nullptr);
  };
  if (word.starts_with("--")) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || !is_flag(word.substr(2, equals - 2), false)) return {};
    return Subject(context) + word.substr(0, equals) + " takes no value, not " + Quoted(word.substr(equals + 1));
  }
  if (word.size() < 3 || !is_flag(word.substr(1, 1), true)) return {};
  for (std::size_t at = 2; at < word.size(); ++at) {
    const std::string letter = word.substr(at, 1);
    if (is_flag(letter, true)) continue;
    const bool is_letter = (letter[0] >= 'a' && letter[0] <= 'z') || (letter[0] >= 'A' && letter[0] <= 'Z');
    if (is_letter) return UnknownOption(app, context, "-" + letter);
    return Subject(context) + "-" + word.substr(at - 1, 1) + " takes no value, not " + Quoted(word.substr(at));
  }
  return {};
}

}  // namespace

const CLI::App* ChosenCommand(const CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  return chosen.empty() ? nullptr : chosen.front();
}

PreparedWords PrepareWords(const CLI::App& app, const std::vector<std::string>& words) {
  PreparedWords prepared{words, {}};
  if (!words.empty() && words.front() == "--") {
    if (words.size() == 1) return {{}, {}};
    if (CommandNamed(app, words[1]) == nullptr) return {{}, NoSuchCommand(app, words[1]) + HelpHint(nullptr)};
    prepared.words = {words[1], "--"};
    prepared.words.insert(prepared.words.end(), words.begin() + 2, words.end());
  }
  const CLI::App* context = nullptr;
  for (const std::string& word : prepared.words) {
    if (word == "--") break;
    if (!context && !word.starts_with('-')) context = CommandNamed(app, word);
    if (!word.starts_with('-')) continue;
    if (const std::string refusal = FlagRefusal(app, context, word); !refusal.empty())
      return {{}, refusal + HelpHint(context)};
  }
  return prepared;
}

std::string SurplusRefusal(const CLI::App& app, const std::vector<std::string>& words,
                           const std::vector<std::string>& surplus) {
  const CLI::App* command = ChosenCommand(app);
  return Unexpected(app, command, words, surplus.front()) + HelpHint(HelpOf(command, words, surplus.front()));
}

std::string RefusalOf(const CLI::App& app, const CLI::ParseError& error, const std::vector<std::string>& words) {
  const CLI::App* command = ChosenCommand(app);
  std::string sentence;
  const std::vector<std::string> extras = app.remaining(true);
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !extras.empty())
    return Unexpected(app, command, words, extras.front()) + HelpHint(HelpOf(command, words, extras.front()));
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr)
    sentence = Invalid(command, error.what());
  else if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr ||
           dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr)
    sentence = Miscounted(command ? *command : app, words);
  if (sentence.empty()) sentence = Subject(command) + LowerFirst(error.what());
  return sentence + HelpHint(command);
}

}  // namespace keldora
