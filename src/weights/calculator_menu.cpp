#include <array>
#include <string>
#include <string_view>

#include "console/mouse_targets.h"
#include "console/screen.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "units/unit_system.h"
#include "units/units_setting.h"
#include "weights/weight_calculators.h"

namespace keldora {
namespace {

struct MenuItem {
  int row;
  std::string_view text;
  char key;
  void (*calculator)();  // nullptr for the way back
};

template <CalculatorKind kKind>
void Shape() {
  CalculateShape(kKind);
}

// The four calculators, then the shapes sold by size below them.
constexpr std::array<MenuItem, 12> kMenuItems = {{
    {7, "  A. Wire", 'A', CalculateWire},
    {8, "  B. Rounds", 'B', CalculateRounds},
    {9, "  C. Sheet or Plate", 'C', CalculateSheet},
    {10, "  D. Pipe or Tubing", 'D', CalculatePipe},
    {11, "  E. Pipe by Schedule", 'E', Shape<CalculatorKind::kPipeBySchedule>},
    {12, "  F. Square Bar", 'F', Shape<CalculatorKind::kSquareBar>},
    {13, "  G. Hexagon Bar", 'G', Shape<CalculatorKind::kHexBar>},
    {14, "  H. Flat Bar", 'H', Shape<CalculatorKind::kFlatBar>},
    {15, "  I. Square or Rect. Tube", 'I', Shape<CalculatorKind::kTube>},
    {16, "  J. Angle", 'J', Shape<CalculatorKind::kAngle>},
    {17, "  K. Sheet by Gauge", 'K', Shape<CalculatorKind::kSheetByGauge>},
    {19, "  Q. Go back to the menu", 'Q', nullptr},
}};

constexpr int kItemColumn = 23;
constexpr char kUnitsKey = 'U';
// In SI units the menu says so in its title and offers the way back to US units; the US menu
// does not name the key.
constexpr MenuItem kUsUnitsItem = {18, "  U. US units", kUnitsKey, nullptr};

void ShowItem(const MenuItem& item) {
  MoveCursor(item.row, kItemColumn);
  PrintText(item.text);
  AddMouseTarget(MenuLineTarget(item.row, kItemColumn, item.text));
}

void DrawMenu() {
  const bool si = CurrentUnits == UnitSystem::kSi;
  ClearScreen();
  DrawTitledBox(22, 49, 3, 21, si ? "  SI Weight Calculations" : std::string(" ") + " Weight Calculations");
  for (const MenuItem& item : kMenuItems) ShowItem(item);
  if (si) ShowItem(kUsUnitsItem);
  MoveCursor(23, 24);
  PrintLine(" Please make a selection");
}

const MenuItem* ItemFor(const std::string& key) {
  if (key.size() != 1) return nullptr;
  for (const MenuItem& item : kMenuItems)
    if (item.key == key[0]) return &item;
  return nullptr;
}

bool IsLetter(const std::string& key) { return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace

void ShowWeightCalculators() {
  const HelpScope help(HelpKind::kCalculatorMenu);
  while (true) {
    DrawMenu();
    ReadMenuKey();
    const MenuItem* item = ItemFor(MenuChoice);
    if (MenuChoice == "\r" || (item != nullptr && item->calculator == nullptr)) return;
    if (MenuChoice == std::string(1, kUnitsKey)) {
      SwitchUnits();
    } else if (item != nullptr) {
      item->calculator();
    } else if (IsLetter(MenuChoice)) {
      PlayTopCue();  // a letter that names nothing
    }
  }
}

}  // namespace keldora
