// Help as it is printed: lines kept within a width, and a command's help made from what the
// parser knows of it, so that every command's help has the same shape.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace keldora {

// The width help is written for when standard output is no terminal, and the widest it gets.
inline constexpr int kHelpWidth = 80;
// The narrowest width help is wrapped for, however narrow the terminal.
inline constexpr int kNarrowestHelp = 40;

// The width for help: the terminal's columns (0 when standard output is no terminal) within
// kNarrowestHelp and kHelpWidth.
int HelpWidthFor(int terminal_columns);

// Each line longer than `width` broken at blanks, the rest indented as the line's text is: to
// the column after the first gap of two or more blanks (a term and its description), after
// "Usage: " on a usage line, else to the line's own indent. A word longer than the width
// stays whole.
std::string Wrapped(std::string_view text, int width);

// The usage, description, arguments, options and example of one command.
std::string CommandHelp(const CLI::App& command, int width);

// The usage of a command's arguments: "GRADE", "GRADE GRADE...", "SHAPE GRADE DIMENSION...".
std::string ArgumentsUsage(const CLI::App& command);

}  // namespace keldora
