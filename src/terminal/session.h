#pragma once

namespace keldora {

// Runs the program on the terminal: puts the terminal's devices in place, runs it in the
// terminal's alternate screen until it ends, and restores the terminal on every way out (a
// crash and any exception included). When it ends by quitting or by the error trap, its last
// screen is then written once onto the normal screen, so that it stays in sight above the
// shell prompt. Returns the exit status. Without a terminal on standard input and output it
// says so on standard error and returns 1.
int RunOnTerminal(void (*program)());

}  // namespace keldora
