#include "base/failure.h"

namespace keldora {
namespace {

FailureHandler g_handler = nullptr;

}  // namespace

void SetFailureHandler(FailureHandler handler) { g_handler = handler; }
FailureHandler InstalledFailureHandler() { return g_handler; }

void RaiseFailure(int number) {
  if (g_handler == nullptr) throw ProgramEnd{1, 0};
  g_handler(number);
}

}  // namespace keldora
