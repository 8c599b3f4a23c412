// The signal that asks the program to end (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT), recorded by the
// terminal's signal handlers and noticed by every wait and long loop.
#pragma once

#include <csignal>

namespace keldora {

// The signals that ask the program to end.
inline constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Async-signal-safe: only stores the number.
void RecordStopSignal(int signal);
// The recorded signal, or 0.
int PendingStopSignal();
// Ends the program by the recorded signal (throws ProgramEnd); returns when there is none.
void EndIfStopSignalled();

}  // namespace keldora
