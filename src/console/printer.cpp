#include "console/printer.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "base/failure.h"
#include "base/printer_wait.h"
#include "base/stop_signal.h"
#include "console/printing_row.h"
#include "devices/devices.h"

namespace keldora {
namespace {

constexpr int kPrinterWidth = 80;

int g_column = 0;
int g_printout_depth = 0;
bool g_given_up = false;  // the open printout's remaining steps send nothing

// A printer that keeps a step waiting: the row says so once the printout has taken half a
// second, however long its steps take. Keys typed meanwhile wait in the keyboard's queue.
// Nothing is done while the program unwinds.
void WhileWaitingForThePrinter() {
  if (std::uncaught_exceptions() == 0) UpdatePrintingRow(true);
}

}  // namespace

PrinterStep::PrinterStep() : column_(g_column) {}

PrinterStep& PrinterStep::LineEnd() {
  bytes_ += "\r\n";
  column_ = 0;
  return *this;
}

void PrinterStep::Put(char character) {
  bytes_ += character;
  const auto code = static_cast<unsigned char>(character);
  if (code >= 32) {
    if (++column_ == kPrinterWidth) LineEnd();
  } else if (code == 13) {
    column_ = 0;
  } else if (code == 8) {
    column_ = std::max(column_ - 1, 0);
  }
}

PrinterStep& PrinterStep::Text(std::string_view text) {
  if (column_ != 0 && text.size() > static_cast<std::size_t>(kPrinterWidth - column_)) LineEnd();
  return Characters(text);
}

PrinterStep& PrinterStep::Characters(std::string_view text) {
  for (const char character : text) Put(character);
  return *this;
}

PrinterStep& PrinterStep::TabTo(int column) {
  const int target = (std::max(column, 1) - 1) % kPrinterWidth;
  int blanks = target - column_;
  if (target < column_) {
    LineEnd();
    blanks = target;
  }
  for (int i = 0; i < blanks; ++i) Put(' ');
  return *this;
}

bool PrinterStep::Send() {
  EndIfStopSignalled();  // printing a long document is a long loop of steps
  if (g_given_up) return false;
  if (bytes_.empty()) return true;
  UpdatePrintingRow();
  const int failure = CurrentDevices().printer->Send(bytes_);
  if (failure != 0) {
    HidePrintingRow();
    RaiseFailure(failure);
    return false;
  }
  NotePrintedBytes(bytes_);
  g_column = column_;
  return true;
}

void PrinterText(std::string_view text) { PrinterStep().Text(text).Send(); }
void PrinterLine(std::string_view text) { PrinterStep().Text(text).LineEnd().Send(); }
void PrinterPictureText(std::string_view text) { PrinterStep().Characters(text).Send(); }
void PrinterPictureLine(std::string_view text) { PrinterStep().Characters(text).LineEnd().Send(); }
void PrinterTabTo(int column) { PrinterStep().TabTo(column).Send(); }

void PrinterFormFeed() { PrinterLine("\f"); }

Printout::Printout(std::string_view subject, int pages)
    : outermost_(g_printout_depth++ == 0), exceptions_(std::uncaught_exceptions()) {
  if (!outermost_) {
    AddPrintingRowPages(pages);
    return;
  }
  StartPrintingRow(pages);
  SetPrinterWaitHandler(WhileWaitingForThePrinter);
  CurrentDevices().printer->BeginPrintout(subject);
}

Printout::~Printout() noexcept(false) {
  --g_printout_depth;
  if (!outermost_) return;
  if (std::exchange(g_given_up, false)) {
    SetPrinterWaitHandler(nullptr);
    StopPrintingRow();
    return;  // the printer has ended it already
  }
  const bool complete = std::uncaught_exceptions() == exceptions_;
  struct WaitHandlerGoes {
    ~WaitHandlerGoes() { SetPrinterWaitHandler(nullptr); }
  } goes;
  // Delivering the printout may take a while too: the row stays until it is done.
  const int failure = CurrentDevices().printer->EndPrintout(complete);
  SetPrinterWaitHandler(nullptr);
  StopPrintingRow();
  if (failure != 0 && complete) RaiseFailure(failure);
}

void Printout::Copies(const FileIdentity& source) const { CurrentDevices().printer->PrintoutCopies(source); }

bool PrintoutUnderWay() { return g_printout_depth > 0 && !g_given_up; }

bool PrintoutGivenUp() { return g_given_up; }

void GiveUpPrintout() {
  if (!PrintoutUnderWay()) return;
  g_given_up = true;
  HidePrintingRow();
  CurrentDevices().printer->GiveUpPrintout();
}

int PrinterColumn() { return g_column; }

void ResetPrinterChannel() { g_column = 0; }

}  // namespace keldora
