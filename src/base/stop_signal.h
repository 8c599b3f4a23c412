// The signal that asks the program to end (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT, or any other whose
// default is to end the process), recorded by the terminal's signal handlers and noticed by
// every wait and long loop.
#pragma once

#include <csignal>

namespace keldora {

// The signals that ask the program to end: those a user sends to end it, and every other one
// whose default action ends the process (the real-time signals, SIGRTMIN to SIGRTMAX, as
// well), so that each of them puts the terminal back first. The crash signals have a restore
// of their own (terminal/crash_restore.h); SIGXFSZ is ignored, so that a write past a
// file-size limit fails as out of room; SIGPIPE is ignored as well.
inline constexpr int kStopSignals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                                       SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,
                                       SIGSYS,  SIGTRAP,   SIGSTKFLT};

// Async-signal-safe: only stores the number.
void RecordStopSignal(int signal);
// The recorded signal, or 0.
int PendingStopSignal();
// Ends the program by the recorded signal (throws ProgramEnd); returns when there is none.
void EndIfStopSignalled();

}  // namespace keldora
