#include "kit/quiet_failures.h"

namespace keldora {
namespace {

bool g_failed = false;

void NoteFailure(int /*number*/) { g_failed = true; }

}  // namespace

QuietFailures::QuietFailures() : previous_(InstalledFailureHandler()), outer_failed_(g_failed) {
  g_failed = false;
  SetFailureHandler(NoteFailure);
}

QuietFailures::~QuietFailures() {
  SetFailureHandler(previous_);
  g_failed = outer_failed_ || g_failed;
}

bool QuietFailures::Failed() const { return g_failed; }

}  // namespace keldora
