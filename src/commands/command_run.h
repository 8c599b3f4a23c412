// How a subcommand runs: on the data folder without the terminal, its output on standard
// output, its failures and refusals as lines on standard error.
#pragma once

#include <functional>
#include <string_view>

namespace keldora {

// Exit statuses of a subcommand.
inline constexpr int kCommandDone = 0;
inline constexpr int kCommandFailed = 1;      // missing data, an unknown grade, a failure
inline constexpr int kWrongCommandLine = 2;

// Runs the subcommand with every failure ending it with status 1 and a line naming the
// failure (and the file and folder it concerns) on standard error. Returns its status, or 1
// when standard output could not be written.
int RunCommand(const std::function<int()>& command);

// Writes UTF-8 text on standard output, its control characters other than tab, line feed
// and carriage return as visible escapes ("\e", "\x07"), so that none acts on a terminal.
void Out(std::string_view text);
// Writes the text as it is, control characters included.
void OutAsItIs(std::string_view text);
// "keldora: " and the line on standard error.
void Complain(std::string_view line);
// Complains and ends the subcommand with status 1.
[[noreturn]] void FailCommand(std::string_view line);

}  // namespace keldora
