#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "alloys/alloy_picker.h"
#include "grades/alloy_table.h"
#include "console/screen.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "units/unit_system.h"
#include "units/units_setting.h"
#include "weights/si_weight_table.h"
#include "weights/weight_calculators.h"
#include "weights/weight_table_printout.h"
#include "weights/weight_table_rows.h"
#include "weights/weight_tables.h"

namespace keldora {
namespace {

constexpr int kTopRow = 4;
constexpr int kShownRows = 16;  // 1/16 to 1 inch; the printout goes on to 3 inches
constexpr int kSiColumn = 10;   // the narrower SI table in the middle of the frame

enum class Next { kLeave, kChooseAlloy, kWaitForKey };

// False when the user chose no alloy.
bool ChooseAlloy() {
  ClearScreen();
  MoveCursor(2, 30);
  SetColors(15, 1);
  PrintLine("WEIGHT ESTIMATE");
  PrintLine();
  SetColors(7, 1);
  PickAlloy();
  return CurrentAlloy.has_value();
}

void ShowKeysPrompt(std::string_view prompt) {
  MoveCursor(25, 2);
  SetCursorVisible(false);
  SetColors(0, 7);
  PrintText(prompt);
  SetColors(7, 1);
}

void ShowUsTable(const AlloyRow& alloy) {
  MoveCursor(kTopRow, 3);
  PrintLine("Thickness     ------- Weight ------        Diameter    ------ Weight -----");
  MoveCursor(kTopRow + 1, 3);
  PrintLine("                 per square foot                         per foot of rod");
  for (int i = 1; i <= kShownRows; ++i) {
    MoveCursor(kTopRow + 2 + i, 4);
    WriteCharacters(WeightTableRowText(kScreenRowPicture, WeightTableRowAt(i, alloy.Density)));
    LineEnd();
  }
  ShowKeysPrompt("    Touch letter: <Q> for Menu, <N>ew alloy, <A>dditional Data, or <P>rint    ");
}

// Eighteen rows from row 6, under a heading of two rows.
void ShowSiTable(const AlloyRow& alloy) {
  MoveCursor(kTopRow, kSiColumn);
  PrintLine(kSiHeading);
  MoveCursor(kTopRow + 1, kSiColumn);
  PrintLine(kSiUnitsHeading);
  for (int i = 1; i <= kSiShownRows; ++i) {
    MoveCursor(kTopRow + 1 + i, kSiColumn);
    WriteCharacters(SiWeightTableRowText(kSiScreenRowPicture, SiShownRow(i, alloy.Density)));
    LineEnd();
  }
  ShowKeysPrompt("  Touch letter: <Q> Menu, <N>ew alloy, <A>dditional Data, <U>S units, <P>rint  ");
}

void ShowTable() {
  const AlloyRow& alloy = AlloyAt(*CurrentAlloy);
  const bool si = CurrentUnits == UnitSystem::kSi;
  ScreenTitle = "AISI " + alloy.AisiType;
  HeaderTitle = si ? "Weight Calculations in SI Units" : "Weight Calculations";
  ClearScreen();
  DrawScreenFrame();
  if (si) {
    ShowSiTable(alloy);
  } else {
    ShowUsTable(alloy);
  }
}

Next ShowCalculators() {
  ShowWeightCalculators();
  return Next::kChooseAlloy;
}

Next PrintTable() {
  if (CurrentUnits == UnitSystem::kSi) {
    PrintSiWeightTable();
  } else {
    PrintWeightTable();
  }
  return Next::kWaitForKey;
}

// The same alloy's table in the other units.
Next SwitchTableUnits() {
  SwitchUnits();
  ShowTable();
  return Next::kWaitForKey;
}

struct KeyAction {
  char key;
  Next (*act)();
};

constexpr std::array<KeyAction, 5> kKeyActions = {{
    {'Q', [] { return Next::kLeave; }},
    {'N', [] { return Next::kChooseAlloy; }},
    {'A', ShowCalculators},
    {'P', PrintTable},
    {'U', SwitchTableUnits},
}};

// Any other key, extended keys among them, is passed over without a sign.
Next ActOnKey(const std::string& key) {
  if (key.size() != 1) return Next::kWaitForKey;
  for (const KeyAction& action : kKeyActions)
    if (action.key == key[0]) return action.act();
  return Next::kWaitForKey;
}

}  // namespace

void EstimateWeights() {
  Next next = Next::kChooseAlloy;
  const HelpScope help(HelpKind::kWeightTable);
  while (next != Next::kLeave) {
    if (next == Next::kChooseAlloy) {
      if (!ChooseAlloy()) return;
      ShowTable();
    }
    ReadMenuKey();
    next = ActOnKey(MenuChoice);
  }
}

}  // namespace keldora
