#include "documents/document_printing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "base/exit_notes.h"
#include "console/printer.h"
#include "files/files.h"
#include "kit/quiet_failures.h"
#include "kit/screen_kit.h"
#include "kit/shown_text.h"
#include "picture/picture.h"

namespace keldora {
namespace {

constexpr long long kLinesPerPage = 55;
// Longer than a printer line: a line that does not end within its first part is too long for
// the room left on a printer line, as the whole line is, so the fit rule decides alike.
constexpr std::size_t kPrintedPart = 64 * 1024;

// Title, an empty line, the page number and a rule left open: the page's first line
// decides by the fit rule whether it shares the rule's line.
void PrintPageHeader(const std::string& title, long page) {
  if (page > 1) PrinterFormFeed();
  PrinterStep().TabTo(CentredColumn(40, 0, title.size())).Text(title).LineEnd().Send();
  PrinterLine();
  PrinterStep()
      .Text("Data from YOVA Diskette")
      .TabTo(71)
      .Text("Page")
      .Text(NumberText(static_cast<float>(page)) + " ")
      .LineEnd()
      .Send();
  PrinterText(std::string(79, '~'));
}

// Prints the next line of the open file, however long, in parts; the channel's column carries
// the 80-column rule from one part to the next. When the printer refuses a part, the rest of
// the line is lost with it and printing goes on with the next line.
void PrintNextLine() {
  LinePart part = ReadLinePart(kPrintedPart);
  PrinterStep step;
  step.Text(part.text);
  while (!part.line_ended) {
    if (!step.Send()) {
      ReadTextLine(0);
      return;
    }
    part = ReadLinePart(kPrintedPart);
    step = PrinterStep();
    step.Characters(part.text);
  }
  step.LineEnd().Send();
}

// The pages the file will print, read through once beforehand, as far as printing will read
// it, so that a long printout can say how many are to come; 0 when it cannot be read, which
// printing itself then reports, and for a file so large that reading it twice would hold the
// printout back (its progress then names the page alone).
int PagesOf(std::string_view file_name) {
  const std::optional<FileStamp> stamp = StampOfFile(file_name);
  if (!stamp || static_cast<std::uint64_t>(stamp->size) > kShownFileLength) return 0;
  const QuietFailures quiet;
  long long lines = 0;
  OpenTextFileAsItIs(file_name, kShownFileLength);
  while (!quiet.Failed() && !AtEndOfFile()) {
    ReadTextLine(0);
    ++lines;
  }
  CloseFile();
  if (quiet.Failed()) return 0;
  const long long pages = std::max(1LL, (lines + kLinesPerPage - 1) / kLinesPerPage);
  return static_cast<int>(std::min<long long>(pages, std::numeric_limits<int>::max()));
}

// A file without a size may have no end either; such a printout stops where a screen stops
// reading, and the user learns that it is not the whole file.
void NoteCutPrintout(const OpenFileFacts& file) {
  if (!file.cut) return;
  AddExitNote(file.path.string() + " reports no size: its printout was cut after " +
              std::to_string(kShownFileLength >> 20) + " MiB");
}

}  // namespace

// What is printed is what the file held when printing began, so a printout that lands in the
// document (a command that appends to it, say) never feeds on itself; a destination that is
// the document itself refuses it.
void PrintDocument(std::string_view file_name) {
  const std::string title = ScreenTitle;
  const Printout printout(title, PagesOf(file_name));
  long page = 0;
  OpenTextFileAsItIs(file_name, kShownFileLength);
  if (const OpenFileFacts file = FactsOfOpenFile(); !file.path.empty()) printout.Copies(file.identity);
  for (long long count = 0; !AtEndOfFile() && !PrintoutGivenUp(); ++count) {
    if (count % kLinesPerPage == 0) PrintPageHeader(title, ++page);
    PrintNextLine();
  }
  PrinterFormFeed();
  NoteCutPrintout(FactsOfOpenFile());
  CloseFile();
}

}  // namespace keldora
