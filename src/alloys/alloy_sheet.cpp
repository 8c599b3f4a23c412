#include "alloys/alloy_sheet.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "alloys/alloy_picker.h"
#include "grades/alloy_table.h"
#include "alloys/comparison_screen.h"
#include "alloys/names_screen.h"
#include "alloys/modern_sheet.h"
#include "alloys/printed_sheet.h"
#include "alloys/sheet_items.h"
#include "alloys/si_sheet.h"
#include "console/screen.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"
#include "units/unit_system.h"
#include "units/units_setting.h"

namespace keldora {
namespace {

// Rows 4 to 23 of the frame hold the sheet; the footer never goes below row 23.
constexpr float kLastLineRow = 22;
constexpr int kPhysicalOffset = 35;
constexpr int kConductivityUnitRow = 5;
constexpr std::size_t kLongestNote = 44;  // columns 4 to 47

// SheetRow is the row of the last line placed; NextLine steps one row down in the current
// column (SheetColumnBase + SheetColumnOffset).
struct SheetLayout {
  float row = 6;
  int column_base = 4;
  float column_offset = 0;
  float saved_row = 0;

  void NextLine() {
    row += 1;
    MoveCursor(RoundToInteger(row), RoundToInteger(static_cast<float>(column_base) + column_offset));
  }
};

void ShowBright(std::string_view text) {
  SetColors(15);
  PrintText(text);
  SetColors(7);
}

void ShowPicture(std::string_view picture, const std::vector<PictureValue>& values) {
  WriteCharacters(FormatWithPicture(picture, values));
  LineEnd();
}

void ShowNames(const AlloyRow& alloy) {
  MoveCursor(4, 4);
  WriteCharacters(FormatWithPicture("Common Name: \\                   \\ ", {alloy.CommonName}));
  if (!ComparesGreater(alloy.UnsNumber, "   ")) return;
  ShowBright("UNS");
  WriteCharacters(FormatWithPicture(": \\            \\", {alloy.UnsNumber}));
}

void ShowItems(std::span<const SheetItem> items, const AlloyRow& alloy, SheetLayout& layout) {
  for (const SheetItem& item : items) {
    if (!ItemShown(item, alloy)) continue;
    layout.NextLine();
    WriteCharacters(ItemText(item, alloy));
    LineEnd();
  }
}

// The unit does not fit after the numbers inside the frame, and the rows below them are the
// welding block's; row 5, above the physical column, is never written otherwise.
void ShowConductivityUnit(const AlloyRow& alloy) {
  if (!(alloy.ThermalConductivity200 > kAboveOne) && !(alloy.ThermalConductivity500 > kAboveOne)) return;
  MoveCursor(kConductivityUnitRow, kPhysicalOffset + 4);
  PrintText("Thermal Cond. in Btu/hr/ft/\xF8" "F");
}

void ShowPropertyColumns(const AlloyRow& alloy, SheetLayout& layout) {
  MoveCursor(6, 8);
  ShowBright("Mechanical Properties                   Physical Properties");
  LineEnd();
  ShowItems(OnScreen(MechanicalProperties()), alloy, layout);
  layout.saved_row = layout.row;
  layout.row = 6;
  layout.column_offset = kPhysicalOffset;
  ShowItems(OnScreen(PhysicalProperties()), alloy, layout);
  ShowConductivityUnit(alloy);
}

// Fixed on rows 15 to 17, over whatever the physical column left there.
void ShowWeldingBlock(const AlloyRow& alloy, const SheetLayout& layout) {
  if (!ComparesGreater(alloy.FillerMetal, "1")) return;
  MoveCursor(15, 48);
  ShowBright("Welding Filler Metal");
  LineEnd();
  MoveCursor(16, layout.column_base + 45);
  PrintText("Rods:        E ");
  PrintLine(alloy.FillerMetal);
  MoveCursor(17, 49);
  PrintText("Mig/Tig:    ER ");
  PrintLine(alloy.FillerMetal);
}

// Starts two rows below the last mechanical line, however long the physical column is; the
// note, on the row left free below it, ends before the welding block's column.
void ShowComposition(const AlloyRow& alloy, SheetLayout& layout, std::string_view note) {
  layout.row = layout.saved_row + 1;
  layout.column_base = 4;
  layout.column_offset = 0;
  layout.NextLine();
  ShowBright("  Chemical Composition");
  LineEnd();
  layout.NextLine();
  ShowPicture("Ni   ##.##        Cr   ##.##", {alloy.Nickel, alloy.Chromium});
  layout.NextLine();
  ShowPicture("C    ##.## max", {alloy.Carbon});
  if (alloy.Molybdenum > kAboveTrace) {
    MoveCursor(RoundToInteger(layout.row), layout.column_base + 18);
    ShowPicture("Mo   ##.##", {alloy.Molybdenum});
  }
  ShowWeldingBlock(alloy, layout);
  layout.NextLine();
  ShowPicture("Mn   ##.## max    Si   ##.## max", {alloy.Manganese, alloy.Silicon});
  layout.NextLine();
  ShowPicture("P     #.### max   S     #.### max", {alloy.Phosphorus, alloy.Sulfur});
  layout.NextLine();
  ShowPicture("\\                            \\", {alloy.OtherElements});
  layout.NextLine();
  if (!note.empty()) WriteCharacters(note.substr(0, kLongestNote));
  LineEnd();
}

void ShowApplicationAndFooter(const AlloyRow& alloy, SheetLayout& layout) {
  if (ComparesGreater(alloy.TypicalApplication, std::string(33, ' '))) {
    layout.NextLine();
    ShowBright("Typical Application: ");
    PrintLine(alloy.TypicalApplication);
  }
  if (layout.row < kLastLineRow) layout.row += 1;
  MoveCursor(RoundToInteger(layout.row) + 1, 4);
  PrintText("For standard tolerances on product forms, see the individual specifications");
}

}  // namespace

void DrawAlloySheet(const AlloyRow& alloy, std::string_view note) {
  ClearScreen();
  DrawSheetFrame();
  SheetLayout layout;
  ShowNames(alloy);
  ShowPropertyColumns(alloy, layout);
  ShowComposition(alloy, layout, note);
  ShowApplicationAndFooter(alloy, layout);
}

namespace {

// The sheet of the chosen alloy in the units in use and its print offer, again in the other
// units each time the answer is the units key, and again after the minimums the minimums key
// shows.
void ShowChosenSheet() {
  const Grade* grade = GradeOfRow(*CurrentAlloy);
  const std::string note = SheetNote(PickedComparableName);
  while (true) {
    if (grade != nullptr && grade->modern)
      DrawModernSheet(*grade, CurrentUnits, note);
    else if (CurrentUnits == UnitSystem::kSi)
      ShowSiSheet(note);
    else
      DrawAlloySheet(AlloyAt(*CurrentAlloy), note);
    if (CurrentUnits == UnitSystem::kSi)
      AskPrintOrContinue("<P> Print, <M> minimums, <X> names, <U> US units, <SPACE BAR> go on",
                         HelpKind::kPropertySheet);
    else
      AskPrintOrContinue("Touch <P> to Print, <M> minimums, <X> names, <SPACE BAR> to go on",
                         HelpKind::kPropertySheet);
    if (MenuChoice == "M" && grade != nullptr) {
      ShowMinimumsScreen(*grade);
      continue;
    }
    if (MenuChoice == "X" && grade != nullptr) {
      ShowGradeNames(*grade);
      continue;
    }
    if (MenuChoice != "U") break;
    SwitchUnits();
  }
  if (MenuChoice != "P") return;
  if (CurrentUnits == UnitSystem::kSi) {
    PrintSiAlloySheet();
  } else {
    PrintAlloySheet();
  }
}

}  // namespace

void DrawSheetFrame() { DrawScreenFrameTitled("Keldora - Typical Values"); }

void DrawGradeSheet(const Grade& grade, std::string_view note) {
  if (grade.modern) {
    DrawModernSheet(grade, CurrentUnits, note);
  } else if (CurrentUnits == UnitSystem::kSi) {
    DrawSiSheet(AlloyOf(grade), grade.designations, note);
  } else {
    DrawAlloySheet(AlloyOf(grade), note);
    ShowSheetDesignations(AlloyOf(grade), grade.designations);
  }
}

void ShowSheetDesignations(const AlloyRow& alloy, const Designations& names) {
  if (!names.en_number.empty()) {
    MoveCursor(5, 4);
    ShowBright("EN");
    WriteCharacters(" " + names.en_number + "  " + names.en_name);
  }
  MoveCursor(4, 59);
  ShowBright("Grade");
  WriteCharacters(": " + alloy.AisiType);
}

std::string SheetNote(const GradeName* comparable) {
  if (comparable == nullptr) return {};
  return comparable->name + " is comparable, not identical";
}

void ShowAlloySheet() {
  while (true) {
    ClearScreen();
    MoveCursor(3);
    PickAlloys();
    if (!CurrentAlloy) return;
    if (PickedAlloys.size() > 1)
      ShowComparison(PickedAlloys);
    else
      ShowChosenSheet();
  }
}

}  // namespace keldora
