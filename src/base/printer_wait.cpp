#include "base/printer_wait.h"

namespace keldora {
namespace {

PrinterWaitHandler g_handler = nullptr;

}  // namespace

void SetPrinterWaitHandler(PrinterWaitHandler handler) { g_handler = handler; }

void WhilePrinterWaits() {
  if (g_handler != nullptr) g_handler();
}

}  // namespace keldora
