#include "tables/scaling_temperatures.h"

#include <string>
#include <string_view>
#include <variant>

#include "grades/alloy_table.h"
#include "console/printer.h"
#include "console/screen.h"
#include "documents/document_viewer.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"
#include "tables/printed_lines.h"

namespace keldora {
namespace {

// A row without a temperature shows the designation alone.
constexpr const char* kTypeOnlyPicture = "   \\      \\";
constexpr const char* kScreenRowPicture = "   \\        \\#,###\xF8" "C     #,###\xF8" "F ";
constexpr const char* kPrintedRowPicture = "   \\        \\     #,###\xF8" "C     #,###\xF8" "F ";

constexpr int kRightColumn = 46;

// Mild steel heads the table for comparison; it lives in the row no alloy uses.
void WriteReferenceRow() {
  AlloyRow& reference = AlloyAt(0);
  reference.AisiType = "Mild Steel";
  reference.ServiceTemperature = 535;
}

std::string RowText(int index, const char* picture) {
  const AlloyRow& alloy = AlloyAt(index);
  const float celsius = alloy.ServiceTemperature;
  if (celsius == 0) return FormatWithPicture(kTypeOnlyPicture, {alloy.AisiType});
  return FormatWithPicture(picture, {alloy.AisiType, celsius, Fahrenheit(celsius)});
}

void ShowRow(int index) {
  WriteCharacters(RowText(index, kScreenRowPicture));
  LineEnd();
}

// On the screen, on paper and as the printout's subject.
constexpr const char* kTableTitle = "SCALING TEMPERATURE IN AIR";

// The document shown after the table.
constexpr TitledDocument kHighTemperatureDocument = {"HIGH TEMPERATURE PROPERTIES", "HIGHTEMP.TXT"};

}  // namespace

void ShowScalingTemperatures() {
  SetColors(15);
  WriteReferenceRow();
  ClearScreen();
  MoveCursor(2, 28);
  PrintLine(kTableTitle);
  PrintLine();
  SetColors(7);
  PrintLine("    Alloy        Temperature                   Alloy         Temperature");
  PrintText(std::string(80, '~'));
  const int last = LastAlloy();
  const int split = last / 2;
  for (int i = 0; i <= split; ++i) ShowRow(i);
  for (int i = split + 1; i <= last; ++i) {
    MoveCursor(i - 8, kRightColumn);
    ShowRow(i);
  }
  AskPrintOrContinue();
}

void PrintScalingTemperatures() {
  const Printout printout(kTableTitle, 1);
  PrintDatedHeaderLine();
  PrinterLine();
  PrinterLine(std::string(79, '~'));
  PrinterLine();
  WriteReferenceRow();
  PrinterLine(std::string(2, ' ') + kTableTitle);
  PrinterLine();
  PrinterLine("    Alloy             Temperature");
  PrinterLine(std::string(40, '~'));
  const int last = LastAlloy();
  for (int i = 0; i <= last; ++i) PrinterPictureLine(RowText(i, kPrintedRowPicture));
  PrinterFormFeed();
}

void RunScalingTemperatures() {
  ShowScalingTemperatures();
  if (MenuChoice == "P") PrintScalingTemperatures();
  ShowTitledDocument(kHighTemperatureDocument);
}

DocumentList HighTemperatureDocuments() { return {kHighTemperatureDocument}; }

}  // namespace keldora
