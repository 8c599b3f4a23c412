// How a printout that takes a while says where it is. Once it has run for half a second, row
// 25 shows "Printing page N of M - Ctrl-C stops" in black on white (without " of M" when the
// number of pages is not known), brought up to date before each printer step; the row's own
// cells come back when the printout ends, and before a failure is reported, so that the error
// trap finds the screen as the printout found it. A row that something else wrote over
// meanwhile is left as it is. Printouts that finish sooner change nothing on the screen.
// The printer channel (printer.cpp) drives it.
#pragma once

#include <string_view>

namespace keldora {

// The outermost printout begins; `pages` is how many it will print, 0 when not known.
void StartPrintingRow(int pages);
// A printout inside it adds its pages to the count.
void AddPrintingRowPages(int pages);
// Before a printer step: shows or updates the row once half a second has passed. While the
// printer keeps a step waiting, the row says so: "Printing page 2 of 5 - waiting for the
// printer - Ctrl-C stops".
void UpdatePrintingRow(bool waiting = false);
// After a step reached the printer: a form feed among its bytes ends a page.
void NotePrintedBytes(std::string_view bytes);
// Gives the row back; the next update shows it again.
void HidePrintingRow();
// The outermost printout has ended: the row goes for good.
void StopPrintingRow();

}  // namespace keldora
