#include "base/stop_signal.h"

#include <algorithm>
#include <csignal>
#include <iterator>

#include "base/failure.h"

namespace keldora {
namespace {

volatile std::sig_atomic_t g_stop_signal = 0;

}  // namespace

bool IsStopSignal(int signal) {
  return std::find(std::begin(kStopSignals), std::end(kStopSignals), signal) != std::end(kStopSignals);
}

void RecordStopSignal(int signal) { g_stop_signal = signal; }

int PendingStopSignal() { return g_stop_signal; }

void EndIfStopSignalled() {
  if (const int signal = PendingStopSignal()) throw ProgramEnd{128 + signal, signal};
}

}  // namespace keldora
