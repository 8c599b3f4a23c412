#include "weights/weight_table_printout.h"

#include <cstddef>
#include <optional>
#include <string>

#include "alloys/alloy_picker.h"
#include "grades/alloy_table.h"
#include "console/clock.h"
#include "console/printer.h"
#include "weights/weight_table_rows.h"

namespace keldora {
namespace {

constexpr int kPrintedRows = 48;
constexpr std::size_t kDateColumn = 70;

void PrintHeading(const std::string& title) {
  PrinterLine(std::string(25, ' ') + title);
  PrinterLine();
  PrinterLine(DatedLine("Data from YOVA Diskette"));
  PrinterLine(std::string(79, '~'));
  PrinterLine();
  PrinterLine("    Thickness     ------- Weight ------        Diameter    ------ Weight -----");
  PrinterLine("                     per square foot                         per foot of rod");
  PrinterLine();
}

}  // namespace

// The date goes to its column in the same step as the words before it, so a failing printer
// loses the line whole.
std::string DatedLine(const std::string& words) {
  std::string line = words;
  if (line.size() < kDateColumn - 1) line.resize(kDateColumn - 1, ' ');
  return line + TodayDateText();
}

void PrintWeightTable() {
  const AlloyRow& alloy = AlloyAt(*CurrentAlloy);
  const std::string title = "Weight Calculations for Alloy " + alloy.AisiType;
  const Printout printout(title, 1);
  PrintHeading(title);
  for (int i = 1; i <= kPrintedRows; ++i)
    PrinterPictureLine(WeightTableRowText(kPrintedRowPicture, WeightTableRowAt(i, alloy.Density)));
  PrinterFormFeed();
}

}  // namespace keldora
