#include "tables/printed_lines.h"

#include <string>

#include "console/clock.h"
#include "console/printer.h"

namespace keldora {

void PrintDatedHeaderLine() {
  PrinterStep().Text("Printed ").Text(TodayDateText()).TabTo(72).Text("YOVA").LineEnd().Send();
}

void PrinterLineFrom(int column, std::string_view text) {
  PrinterStep().TabTo(column).Text(text).LineEnd().Send();
}

}  // namespace keldora
