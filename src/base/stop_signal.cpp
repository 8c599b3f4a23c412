#include "base/stop_signal.h"

#include <csignal>

#include "base/failure.h"

namespace keldora {
namespace {

volatile std::sig_atomic_t g_stop_signal = 0;

}  // namespace

void RecordStopSignal(int signal) { g_stop_signal = signal; }

int PendingStopSignal() { return g_stop_signal; }

void EndIfStopSignalled() {
  if (const int signal = PendingStopSignal()) throw ProgramEnd{128 + signal, signal};
}

}  // namespace keldora
