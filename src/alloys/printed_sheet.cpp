#include "alloys/printed_sheet.h"

#include <span>
#include <string>
#include <string_view>

#include "alloys/alloy_picker.h"
#include "alloys/alloy_table.h"
#include "alloys/sheet_items.h"
#include "console/clock.h"
#include "console/printer.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"

namespace keldora {
namespace {

// Each printed line goes to the printer in one step, so a failing printer loses that line
// whole and the error trap speaks once for it.
constexpr int kItemColumn = 4;

// Not one list with the screen's: the screen pairs the elements on shared lines (phosphorus
// before sulfur) and always shows manganese to sulfur; on paper each has a line of its own,
// in this order, and only above a trace.
const SheetItem kCompositionItems[] = {
    {&AlloyRow::Nickel, "Ni   ##.##", kAlwaysShown},
    {&AlloyRow::Chromium, "Cr   ##.##", kAlwaysShown},
    {&AlloyRow::Carbon, "C    ##.## max", kAlwaysShown},
    {&AlloyRow::Molybdenum, "Mo   ##.##", kAboveTrace},
    {&AlloyRow::Manganese, "Mn   ##.##", kAboveTrace},
    {&AlloyRow::Silicon, "Si   ##.## max", kAboveTrace},
    {&AlloyRow::Sulfur, "S    ##.### max", kAboveTrace},
    {&AlloyRow::Phosphorus, "P     #.### max", kAboveTrace},
};

// Three 80-column rows: the channel ends each by itself, and the program's own line end
// after the last leaves an empty line.
void PrintFrameHeader() {
  PrinterPictureText(FrameRule('\xC9', '\xCB', '\xBB'));
  PrinterStep()
      .Text("\xBA")
      .TabTo(CentredColumn(2, 14, ScreenTitle.size()))
      .Text(ScreenTitle)
      .TabTo(16)
      .Text("\xBA")
      .TabTo(22)
      .Text(HeaderTitle)
      .TabTo(67)
      .Text("\xBA")
      .Text("  " + TimeOfDayText() + "  ")
      .Text("\xBA")
      .Send();
  PrinterPictureLine(FrameRule('\xC8', '\xCA', '\xBC'));
}

void PrintItemLine(std::string_view text) {
  PrinterStep().TabTo(kItemColumn).Characters(text).LineEnd().Send();
}

void PrintLabelledLine(int column, std::string_view label, std::string_view text) {
  PrinterStep().TabTo(column).Text(label).Text(text).LineEnd().Send();
}

void PrintSectionTitle(int empty_lines_before, std::string_view title) {
  for (int i = 0; i < empty_lines_before; ++i) PrinterLine();
  PrinterLine(title);
  PrinterLine();
}

void PrintSection(int empty_lines_before, std::string_view title,
                  std::span<const SheetItem> items, const AlloyRow& alloy) {
  PrintSectionTitle(empty_lines_before, title);
  for (const SheetItem& item : items)
    if (ItemShown(item, alloy)) PrintItemLine(ItemText(item, alloy));
}

void PrintNames(const AlloyRow& alloy) {
  PrintItemLine(FormatWithPicture(
      "Common Name: \\                  \\      Unified code: \\            \\",
      {alloy.CommonName, alloy.UnsNumber}));
}

void PrintCompositionAndWelding(const AlloyRow& alloy) {
  PrintSection(2, "CHEMICAL COMPOSITION", kCompositionItems, alloy);
  if (!alloy.OtherElements.empty())
    PrintItemLine(FormatWithPicture("Others \\                            \\", {alloy.OtherElements}));
  PrintSectionTitle(2, "WELDING FILLER METAL");
  PrintLabelledLine(kItemColumn, "Mig/Tig:    ER ", alloy.FillerMetal);
  PrintLabelledLine(kItemColumn, "Rods:        E ", alloy.FillerMetal);
}

}  // namespace

void PrintAlloySheet() {
  const AlloyRow& alloy = AlloyAt(CurrentAlloy);
  const Printout printout("AISI " + alloy.AisiType, 1);
  HeaderTitle = "From YOVA Keldora";
  PrinterLine();
  PrintFrameHeader();
  PrinterLine();
  PrintNames(alloy);
  PrintSection(1, "MECHANICAL PROPERTIES", OnPaper(MechanicalProperties()), alloy);
  PrintSection(2, "PHYSICAL PROPERTIES", OnPaper(PhysicalProperties()), alloy);
  PrintCompositionAndWelding(alloy);
  PrinterLine();
  PrinterLine();
  PrintLabelledLine(1, "Typical Application: ", alloy.TypicalApplication);
  PrinterFormFeed();
}

}  // namespace keldora
