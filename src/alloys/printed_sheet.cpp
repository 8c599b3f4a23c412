#include "alloys/printed_sheet.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "alloys/alloy_picker.h"
#include "grades/alloy_table.h"
#include "grades/grade_texts.h"
#include "grades/grades.h"
#include "grades/minimums.h"
#include "alloys/modern_sheet.h"
#include "alloys/printed_header.h"
#include "alloys/sheet_items.h"
#include "alloys/si_sheet_items.h"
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

void PrintSiSection(int empty_lines_before, std::string_view title, std::span<const SiItem> items,
                    const AlloyRow& alloy) {
  PrintSectionTitle(empty_lines_before, title);
  for (const SiItem& item : items)
    if (SiItemShown(item, alloy)) PrintItemLine(SiItemText(item, alloy));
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

void PrintEnNames(const Grade* grade) {
  if (grade == nullptr || grade->designations.en_number.empty()) return;
  PrintItemLine(FormatWithPicture("EN number:   \\                  \\      EN name:      \\                  \\",
                                  {grade->designations.en_number, grade->designations.en_name}));
}

// A modern grade's sheet says what its typical values are and, where it has no typical
// strengths, gives the standard's minimums in their place; the classic sheets stay as they were.
void PrintConditionAndMinimums(const Grade* grade, UnitSystem units) {
  if (grade == nullptr || !grade->modern) return;
  const MinimumSet* minimums = MainMinimums(*grade);
  if (!(AlloyOf(*grade).TensileStrength > kAboveOne) && minimums != nullptr)
    for (const std::string& line : MinimumSheetLines(*minimums, units)) PrintItemLine(line);
  const std::string condition = ConditionOf(*grade);
  const std::string source = SourceOf(*grade);
  if (!condition.empty()) PrintItemLine("Typical values: " + condition + (source.empty() ? "" : " (" + source + ")"));
}

void PrintMinimumsListing(const Grade* grade) {
  if (grade == nullptr || !grade->modern) return;
  PrintSectionTitle(2, "SPECIFIED MINIMUMS");
  const std::vector<std::string> lines = MinimumsListing(*grade);
  // The listing's first lines name the grade, which the sheet has named already.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    PrintItemLine(lines[i]);
  }
}

void PrintApplication(const AlloyRow& alloy) {
  PrinterLine();
  PrinterLine();
  PrintLabelledLine(1, "Typical Application: ", alloy.TypicalApplication);
  PrinterFormFeed();
}

}  // namespace

void PrintAlloySheet() {
  const AlloyRow& alloy = AlloyAt(*CurrentAlloy);
  const Printout printout("AISI " + alloy.AisiType, 1);
  HeaderTitle = "From YOVA Keldora";
  PrinterLine();
  PrintFrameHeader(HeaderTitle, 22);
  PrinterLine();
  PrintNames(alloy);
  const Grade* grade = GradeOfRow(*CurrentAlloy);
  // The classic sheet stays as it was; a modern grade is named by its EN number as in SI.
  if (grade != nullptr && grade->modern) PrintEnNames(grade);
  PrintSection(1, "MECHANICAL PROPERTIES", OnPaper(MechanicalProperties()), alloy);
  PrintConditionAndMinimums(grade, UnitSystem::kUs);
  PrintSection(2, "PHYSICAL PROPERTIES", OnPaper(PhysicalProperties()), alloy);
  PrintMinimumsListing(grade);
  PrintCompositionAndWelding(alloy);
  PrintApplication(alloy);
}

void PrintSiAlloySheet() {
  const AlloyRow& alloy = AlloyAt(*CurrentAlloy);
  const Printout printout("AISI " + alloy.AisiType + " in SI units");
  HeaderTitle = "From YOVA Keldora - Values in SI Units";
  PrinterLine();
  PrintFrameHeader(HeaderTitle, 22);
  PrinterLine();
  PrintNames(alloy);
  const Grade* grade = GradeOfRow(*CurrentAlloy);
  PrintEnNames(grade);
  PrintSiSection(1, "MECHANICAL PROPERTIES", SiMechanicalProperties(), alloy);
  PrintConditionAndMinimums(grade, UnitSystem::kSi);
  PrintSiSection(2, "PHYSICAL PROPERTIES", SiPhysicalProperties(), alloy);
  PrintMinimumsListing(grade);
  PrintCompositionAndWelding(alloy);
  PrintApplication(alloy);
}

}  // namespace keldora
