// The terminal put back after a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT): the handler
// writes bytes prepared beforehand with write() alone and restores the terminal modes with
// tcsetattr, then raises the signal again, so that the exit status and any core dump stay
// what they would have been.
#pragma once

#include <termios.h>

#include <string_view>

namespace keldora {

// `restore` is sent to the terminal (at most 1 KiB is kept); `modes` are the terminal modes
// from before curses changed them, or null when there are none to restore.
void InstallCrashRestore(std::string_view restore, const termios* modes);
// Back to the actions from before, once curses has put the terminal back itself.
void RemoveCrashRestore();

}  // namespace keldora
