// What the program does while a printer keeps it waiting: the console sets a handler while a
// printout is under way, and every slice of a wait on a printer (a pipe or device that takes
// nothing, a command or the PDF helper that is slow to finish) calls it, so that the screen
// says so and the keys typed meanwhile are kept. It may end the program, as the wait may.
#pragma once

namespace keldora {

using PrinterWaitHandler = void (*)();

// Null: waits call nothing.
void SetPrinterWaitHandler(PrinterWaitHandler handler);
// Called by the printer destinations once per slice of a wait.
void WhilePrinterWaits();

}  // namespace keldora
