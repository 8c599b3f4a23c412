#include "alloys/modern_sheet.h"

#include <cstdio>
#include <span>
#include <variant>

#include "alloys/alloy_sheet.h"
#include "alloys/sheet_items.h"
#include "alloys/si_sheet_items.h"
#include "console/screen.h"
#include "grades/alloy_table.h"
#include "grades/grade_texts.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"

namespace keldora {
namespace {

// The mechanical column ends a blank before the physical one starts.
constexpr std::size_t kColumnWidth = 34;
constexpr int kFirstListingRow = 4;
constexpr int kLastListingRow = 23;

std::string Fitted(std::string text) {
  if (text.size() > kColumnWidth) text.resize(kColumnWidth);
  return text;
}

std::vector<std::string> UsLines(std::span<const PropertyItem> items, const AlloyRow& alloy) {
  std::vector<std::string> lines;
  for (const SheetItem& item : OnScreen(items))
    if (ItemShown(item, alloy)) lines.push_back(ItemText(item, alloy));
  return lines;
}

std::vector<std::string> SiLines(std::span<const SiItem> items, const AlloyRow& alloy) {
  std::vector<std::string> lines;
  for (const SiItem& item : items)
    if (SiItemShown(item, alloy)) lines.push_back(SiItemText(item, alloy));
  return lines;
}

std::string Stress(std::string_view picture, float ksi, float mpa, UnitSystem units) {
  const double value = units == UnitSystem::kSi ? MinimumMpa(ksi, mpa) : MinimumPsi(ksi, mpa);
  return FormatWithPicture(picture, {static_cast<float>(value)});
}

// "95 ksi  655 MPa"; a value the standard gives only in the other system is converted, to a
// tenth of a ksi or a whole MPa.
std::string BothStresses(float ksi, float mpa) {
  char text[48];
  if (ksi > 0 && mpa > 0)
    std::snprintf(text, sizeof text, "%6.0f ksi  %5.0f MPa", static_cast<double>(ksi), static_cast<double>(mpa));
  else if (mpa > 0)
    std::snprintf(text, sizeof text, "%6.1f ksi  %5.0f MPa", MinimumPsi(0, mpa) / 1000, static_cast<double>(mpa));
  else
    std::snprintf(text, sizeof text, "%6.0f ksi  %5.0f MPa", static_cast<double>(ksi), MinimumMpa(ksi, 0));
  return text;
}

void AddListingSet(std::vector<std::string>& lines, const MinimumSet& set) {
  lines.push_back(set.standard + (set.condition.empty() ? "" : ", " + set.condition));
  if (set.tensile_ksi > 0 || set.tensile_mpa > 0)
    lines.push_back("   Tensile strength, min  " + BothStresses(set.tensile_ksi, set.tensile_mpa));
  if (set.tensile_max_mpa > 0) lines.push_back("   Tensile strength, max  " + BothStresses(0, set.tensile_max_mpa));
  if (set.yield_ksi > 0 || set.yield_mpa > 0)
    lines.push_back("   Yield strength, min    " + BothStresses(set.yield_ksi, set.yield_mpa));
  if (set.elongation > 0)
    lines.push_back("   Elongation, min        " + FormatWithPicture("    ## %", {set.elongation}));
  if (set.hardness_hb > 0)
    lines.push_back(std::string("   Brinell hardness, ") + (set.hardness_is_minimum ? "min" : "max") +
                    FormatWithPicture("     ### HB", {set.hardness_hb}));
}

}  // namespace

std::vector<std::string> MinimumSheetLines(const MinimumSet& set, UnitSystem units) {
  const bool si = units == UnitSystem::kSi;
  std::vector<std::string> lines;
  if (set.tensile_ksi > 0 || set.tensile_mpa > 0)
    lines.push_back(si ? Stress("Tensile Strength     #### MPa min", set.tensile_ksi, set.tensile_mpa, units)
                       : Stress("Tensile Strength  ###,### psi min", set.tensile_ksi, set.tensile_mpa, units));
  if (set.yield_ksi > 0 || set.yield_mpa > 0)
    lines.push_back(si ? Stress("Yield Strength       #### MPa min", set.yield_ksi, set.yield_mpa, units)
                       : Stress("Yield Strength    ###,### psi min", set.yield_ksi, set.yield_mpa, units));
  if (set.elongation > 0) lines.push_back(FormatWithPicture("Elongation             ## % min", {set.elongation}));
  if (set.hardness_hb > 0)
    lines.push_back(FormatWithPicture(si ? "Brinell Hardness      ### HB " : "Brinell Hardness      ### ",
                                      {set.hardness_hb}) +
                    (set.hardness_is_minimum ? "min" : "max"));
  lines.push_back(Fitted("Minimums: " + set.standard));
  return lines;
}

SheetColumns ModernSheetColumns(const Grade& grade, UnitSystem units) {
  const AlloyRow& alloy = AlloyOf(grade);
  const bool si = units == UnitSystem::kSi;
  SheetColumns columns;
  const MinimumSet* minimums = MainMinimums(grade);
  if (!(alloy.TensileStrength > kAboveOne) && minimums != nullptr)
    columns.mechanical = MinimumSheetLines(*minimums, units);
  else
    columns.mechanical = si ? SiLines(SiMechanicalProperties(), alloy) : UsLines(MechanicalProperties(), alloy);
  // On two lines: a condition such as "annealed sheet 0.25-2.3 mm" would touch the other column.
  if (const std::string condition = ConditionOf(grade); !condition.empty()) {
    columns.mechanical.push_back("Typical values:");
    columns.mechanical.push_back(Fitted("  " + condition));
  }
  columns.physical = si ? SiLines(SiPhysicalProperties(), alloy) : UsLines(PhysicalProperties(), alloy);
  // The US lines have no room for their unit after the number.
  if (!si && (alloy.ThermalConductivity200 > kAboveOne || alloy.ThermalConductivity500 > kAboveOne))
    columns.physical.push_back("Thermal Cond. in Btu/hr/ft/\xF8" "F");
  return columns;
}

void DrawModernSheet(const Grade& grade, UnitSystem units, std::string_view note) {
  ClearScreen();
  if (units == UnitSystem::kSi)
    DrawSiSheetFrame();
  else
    DrawSheetFrame();
  DrawSheetBody(AlloyOf(grade), grade.designations, ModernSheetColumns(grade, units), note);
}

std::vector<std::string> MinimumsListing(const Grade& grade) {
  std::vector<std::string> lines{"AISI " + DesignationOf(grade) + "   UNS " + UnsNumberOf(grade), ""};
  const std::vector<const MinimumSet*> sets = MinimumsOf(grade);
  if (sets.empty()) lines.push_back("No specified minimums are given for this grade.");
  for (const MinimumSet* set : sets) {
    AddListingSet(lines, *set);
    lines.push_back("");
  }
  lines.push_back("The least a standard requires of the material, not typical values.");
  return lines;
}

void ShowMinimumsScreen(const Grade& grade) {
  ClearScreen();
  DrawScreenFrameTitled("Keldora - Specified Minimums");
  int row = kFirstListingRow;
  for (const std::string& line : MinimumsListing(grade)) {
    if (row > kLastListingRow) break;
    MoveCursor(row++, 4);
    WriteCharacters(line);
  }
  WaitForSpaceBar();
}

}  // namespace keldora
