#include "alloys/si_sheet.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "alloys/alloy_picker.h"
#include "grades/alloy_table.h"
#include "grades/grades.h"
#include "alloys/sheet_items.h"
#include "alloys/si_sheet_items.h"
#include "console/screen.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"

namespace keldora {
namespace {

// The layout of the US sheet, with room for the EN line on row 5 and without its overlaps:
// the welding block keeps below the longest physical column, the application below both
// columns.
constexpr int kFirstItemRow = 7;
constexpr int kMechanicalColumn = 4;
constexpr int kPhysicalColumn = 39;
constexpr int kWeldingRow = 17;
constexpr int kLastApplicationRow = 22;

void ShowAt(int row, int column, std::string_view text) {
  MoveCursor(row, column);
  WriteCharacters(text);
}

void ShowBrightAt(int row, int column, std::string_view text) {
  SetColors(15);
  ShowAt(row, column, text);
  SetColors(7);
}

void ShowNames(const AlloyRow& alloy, const Designations& names) {
  ShowAt(4, 4, FormatWithPicture("Common Name: \\                   \\ ", {alloy.CommonName}));
  if (ComparesGreater(alloy.UnsNumber, "   ")) {
    ShowBrightAt(4, 39, "UNS");
    WriteCharacters(FormatWithPicture(": \\            \\", {alloy.UnsNumber}));
  }
  if (!names.en_number.empty()) {
    ShowBrightAt(5, 4, "EN");
    WriteCharacters(" " + names.en_number + "  " + names.en_name);
  }
  ShowBrightAt(5, 39, "Grade");
  WriteCharacters(": " + alloy.AisiType);
}

std::vector<std::string> ItemLines(std::span<const SiItem> items, const AlloyRow& alloy) {
  std::vector<std::string> lines;
  for (const SiItem& item : items)
    if (SiItemShown(item, alloy)) lines.push_back(SiItemText(item, alloy));
  return lines;
}

// The lines, one a row from the first item row; the row after the last one.
int ShowLines(const std::vector<std::string>& lines, int column) {
  int row = kFirstItemRow;
  for (const std::string& line : lines) ShowAt(row++, column, line);
  return row;
}

// From `row`; the row after the block.
int ShowComposition(const AlloyRow& alloy, int row) {
  ShowBrightAt(row++, 4, "  Chemical Composition");
  ShowAt(row++, 4, FormatWithPicture("Ni   ##.##        Cr   ##.##", {alloy.Nickel, alloy.Chromium}));
  ShowAt(row, 4, FormatWithPicture("C    ##.## max", {alloy.Carbon}));
  if (alloy.Molybdenum > kAboveTrace) ShowAt(row, 22, FormatWithPicture("Mo   ##.##", {alloy.Molybdenum}));
  ++row;
  ShowAt(row++, 4, FormatWithPicture("Mn   ##.## max    Si   ##.## max", {alloy.Manganese, alloy.Silicon}));
  ShowAt(row++, 4, FormatWithPicture("P     #.### max   S     #.### max", {alloy.Phosphorus, alloy.Sulfur}));
  ShowAt(row++, 4, FormatWithPicture("\\                            \\", {alloy.OtherElements}));
  return row;
}

// The row after the block; `row` when the grade has no filler metal.
int ShowWelding(const AlloyRow& alloy, int row) {
  if (!ComparesGreater(alloy.FillerMetal, "1")) return row;
  row = std::max(row + 1, kWeldingRow);
  ShowBrightAt(row, 48, "Welding Filler Metal");
  ShowAt(row + 1, 49, "Rods:        E " + alloy.FillerMetal);
  ShowAt(row + 2, 49, "Mig/Tig:    ER " + alloy.FillerMetal);
  return row + 3;
}

void ShowApplicationAndFooter(const AlloyRow& alloy, int row) {
  row = std::min(row + 1, kLastApplicationRow);
  if (ComparesGreater(alloy.TypicalApplication, std::string(33, ' '))) {
    ShowBrightAt(row, 4, "Typical Application: ");
    WriteCharacters(alloy.TypicalApplication);
    ++row;
  }
  ShowAt(row, 4, "For standard tolerances on product forms, see the individual specifications");
}

}  // namespace

void DrawSiSheetFrame() { DrawScreenFrameTitled("Keldora - Typical Values in SI Units"); }

void ShowSiSheet(std::string_view note) {
  const Grade* grade = GradeOfRow(*CurrentAlloy);
  DrawSiSheet(AlloyAt(*CurrentAlloy), grade != nullptr ? grade->designations : Designations{}, note);
}

void DrawSiSheet(const AlloyRow& alloy, const Designations& names, std::string_view note) {
  ClearScreen();
  DrawSiSheetFrame();
  DrawSheetBody(alloy, names,
                {ItemLines(SiMechanicalProperties(), alloy), ItemLines(SiPhysicalProperties(), alloy)}, note);
}

void DrawSheetBody(const AlloyRow& alloy, const Designations& names, const SheetColumns& columns,
                   std::string_view note) {
  ShowNames(alloy, names);
  ShowBrightAt(6, 8, "Mechanical Properties                   Physical Properties");
  const int mechanical_end = ShowLines(columns.mechanical, kMechanicalColumn);
  const int physical_end = ShowLines(columns.physical, kPhysicalColumn);
  const int composition_end = ShowComposition(alloy, mechanical_end + 1);
  const int welding_end = ShowWelding(alloy, physical_end);
  const int free_row = std::max(composition_end, welding_end);
  // The row left free above the application, in the composition's columns.
  if (!note.empty() && free_row < kLastApplicationRow) ShowAt(free_row, 4, note.substr(0, 44));
  ShowApplicationAndFooter(alloy, free_row);
}

}  // namespace keldora
