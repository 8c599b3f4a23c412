#include "app/help_layout.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "app/command_options.h"

namespace keldora {
namespace {

constexpr std::size_t kDescriptionColumn = 24;

std::size_t HangingColumn(std::string_view line) {
  if (line.starts_with("Usage: ")) return 7;
  const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
  const std::size_t gap = line.find("  ", indent);
  if (gap == std::string_view::npos) return indent;
  const std::size_t text = line.find_first_not_of(' ', gap);
  return text == std::string_view::npos ? indent : text;
}

std::size_t IndentOf(std::string_view line) { return std::min(line.find_first_not_of(' '), line.size()); }

// Whether the line goes on with the text of the line before: it starts where that line's text
// hangs, and is no term of its own (no gap of two blanks) and no part of a usage.
bool GoesOn(std::string_view before, std::string_view line) {
  const std::size_t indent = IndentOf(line);
  if (indent == line.size() || IndentOf(before) == before.size() || before.starts_with("Usage: ")) return false;
  return indent == HangingColumn(before) && line.find("  ", indent) == std::string_view::npos;
}

void AppendWrapped(std::string& out, std::string line, std::size_t width) {
  const std::size_t hang = HangingColumn(line);
  // Deep in a narrow width the text would hang in a thin column: it goes on a little in.
  const std::string indent(hang < width / 2 ? hang : IndentOf(line) + 4, ' ');
  while (line.size() > width) {
    const std::size_t text = line.find_first_not_of(' ');
    std::size_t cut = line.rfind(' ', width);
    if (cut == std::string::npos || cut < text) cut = line.find(' ', text);  // a word wider than the line
    if (cut == std::string::npos) break;
    const std::size_t next = line.find_first_not_of(' ', cut);
    if (next == std::string::npos) {
      line.resize(cut);
      break;
    }
    out += line.substr(0, line.find_last_not_of(' ', cut) + 1) + "\n";
    line = indent + line.substr(next);
  }
  out += line + "\n";
}

std::string OptionTerm(const CLI::Option& option) {
  if (option.get_positional() && !option.nonpositional()) return option.get_name(true);
  std::string term;
  for (const std::string& name : option.get_snames()) term += (term.empty() ? "-" : ", -") + name;
  for (const std::string& name : option.get_lnames()) term += (term.empty() ? "--" : ", --") + name;
  if (option.get_items_expected_max() > 0 && !option.get_type_name().empty()) term += " " + option.get_type_name();
  return term;
}

// In the usage an option goes by one name, the long one where it has one: [--count].
std::string UsageTerm(const CLI::Option& option) {
  const std::vector<std::string>& names = option.get_lnames();
  std::string term = names.empty() ? "-" + option.get_snames().front() : "--" + names.front();
  if (option.get_items_expected_max() > 0 && !option.get_type_name().empty()) term += " " + option.get_type_name();
  return term;
}

std::string Entry(const std::string& term, const std::string& description) {
  std::string line = "  " + term;
  if (line.size() + 2 > kDescriptionColumn) return line + "\n" + std::string(kDescriptionColumn, ' ') + description + "\n";
  line.resize(kDescriptionColumn, ' ');
  return line + description + "\n";
}


// The usage broken between its parts, never inside one ("[--format text|csv|json]").
std::string UsageLines(const std::vector<std::string>& parts, int width) {
  std::string lines = "Usage: keldora";
  std::size_t line_start = 0;
  for (const std::string& part : parts) {
    if (lines.size() - line_start + 1 + part.size() > static_cast<std::size_t>(width)) {
      lines += "\n      ";
      line_start = lines.size() - 6;
    }
    lines += " " + part;
  }
  return lines + "\n";
}

}  // namespace

int HelpWidthFor(int terminal_columns) {
  if (terminal_columns <= 0) return kHelpWidth;
  return std::clamp(terminal_columns, kNarrowestHelp, kHelpWidth);
}

// Narrower than the help is written for, the lines of a paragraph or a description are joined
// before they are broken again, so that each line is filled.
std::string Wrapped(std::string_view text, int width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (width < kHelpWidth && !lines.empty() && GoesOn(lines.back(), line))
      lines.back() += " " + std::string(line.substr(IndentOf(line)));
    else
      lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  std::string out;
  for (std::string& line : lines) AppendWrapped(out, std::move(line), static_cast<std::size_t>(std::max(width, 1)));
  return out;
}

std::string ArgumentsUsage(const CLI::App& command) {
  std::string usage;
  for (const CLI::Option* option : command.get_options(IsArgument)) {
    const std::string name = option->get_name(true);
    const int fewest = std::max(option->get_expected_min(), 1);
    for (int i = 0; i < fewest; ++i) usage += (usage.empty() ? "" : " ") + name;
    if (option->get_expected_max() > fewest) usage += "...";
    if (!option->get_required()) usage = "[" + usage + "]";
  }
  return usage;
}

std::string CommandHelp(const CLI::App& command, int width) {
  std::vector<std::string> usage = {command.get_name()};
  if (const std::string arguments = ArgumentsUsage(command); !arguments.empty()) usage.push_back(arguments);
  std::string argument_lines;
  std::string option_lines;
  const CLI::Option* help = command.get_help_ptr();
  for (const CLI::Option* option : command.get_options()) {
    if (IsArgument(option)) {
      argument_lines += Entry(OptionTerm(*option), option->get_description());
    } else if (IsOption(option) && option != help) {
      usage.push_back("[" + UsageTerm(*option) + "]");
      option_lines += Entry(OptionTerm(*option), option->get_description());
    }
  }
  if (help != nullptr) option_lines += Entry(OptionTerm(*help), help->get_description());
  std::string text = UsageLines(usage, width) + "\n" + command.get_description() + "\n";
  if (!argument_lines.empty()) text += "\nArguments\n" + argument_lines;
  if (!option_lines.empty()) text += "\nOptions\n" + option_lines;
  if (!command.get_footer().empty()) text += "\n" + command.get_footer() + "\n";
  return Wrapped(text, width);
}

}  // namespace keldora
