#include "documents/document_printing.h"

#include <string>

#include "console/files.h"
#include "console/picture.h"
#include "console/printer.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

constexpr long long kLinesPerPage = 55;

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

}  // namespace

void PrintDocument(std::string_view file_name) {
  const std::string title = ScreenTitle;
  const Printout printout(title);
  long page = 0;
  OpenTextFile(file_name);
  for (long long count = 0; !AtEndOfFile(); ++count) {
    if (count % kLinesPerPage == 0) PrintPageHeader(title, ++page);
    PrinterLine(ReadTextLine());
  }
  PrinterFormFeed();
  CloseFile();
}

}  // namespace keldora
