#pragma once

#include <span>

namespace keldora {

using TerminalRunner = int (*)(void (*program)());

// The program's entry, given main's arguments. -h/--help and -V/--version are answered on
// standard output; a command (grades, sheet, compare, weight, search, show, export) runs on the
// data folder without the terminal, its output on standard output (status 0 done, 1 failed,
// with a line on standard error); a wrong command line is refused with status 2. Without
// arguments it chooses the data folder (status 1 and a line on standard error when there is
// none) and runs the program through `run_on_terminal`. Help is wrapped for the terminal's
// `terminal_columns` (0 when standard output is no terminal). Returns the exit status.
int RunCommandLine(std::span<char* const> argv, TerminalRunner run_on_terminal, int terminal_columns);

}  // namespace keldora
