#pragma once

#include <span>

namespace keldora {

using TerminalRunner = int (*)(void (*program)());

// The program's entry, given main's arguments: answers --help and --version on standard
// output, refuses any other argument (status 2), chooses the data folder (status 1 and a line
// on standard error when there is none) and then runs the program through `run_on_terminal`.
// Returns the exit status.
int RunCommandLine(std::span<char* const> argv, TerminalRunner run_on_terminal);

}  // namespace keldora
