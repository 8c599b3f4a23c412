#include <array>
#include <string>

#include "alloys/alloy_picker.h"
#include "alloys/alloy_table.h"
#include "console/screen.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "weights/weight_calculators.h"
#include "weights/weight_table_printout.h"
#include "weights/weight_table_rows.h"
#include "weights/weight_tables.h"

namespace keldora {
namespace {

constexpr int kTopRow = 4;
constexpr int kShownRows = 16;  // 1/16 to 1 inch; the printout goes on to 3 inches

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
  return CurrentAlloy != 0;
}

void ShowTable() {
  const AlloyRow& alloy = AlloyAt(CurrentAlloy);
  ScreenTitle = "AISI " + alloy.AisiType;
  HeaderTitle = "Weight Calculations";
  ClearScreen();
  DrawScreenFrame();
  MoveCursor(kTopRow, 3);
  PrintLine("Thickness     ------- Weight ------        Diameter    ------ Weight -----");
  MoveCursor(kTopRow + 1, 3);
  PrintLine("                 per square foot                         per foot of rod");
  for (int i = 1; i <= kShownRows; ++i) {
    MoveCursor(kTopRow + 2 + i, 4);
    WriteCharacters(WeightTableRowText(kScreenRowPicture, WeightTableRowAt(i, alloy.Density)));
    LineEnd();
  }
  MoveCursor(25, 2);
  SetCursorVisible(false);
  SetColors(0, 7);
  PrintText("    Touch letter: <Q> for Menu, <N>ew alloy, <A>dditional Data, or <P>rint    ");
  SetColors(7, 1);
}

Next ShowCalculators() {
  ShowWeightCalculators();
  return Next::kChooseAlloy;
}

Next PrintTable() {
  PrintWeightTable();
  return Next::kWaitForKey;
}

struct KeyAction {
  char key;
  Next (*act)();
};

constexpr std::array<KeyAction, 4> kKeyActions = {{
    {'Q', [] { return Next::kLeave; }},
    {'N', [] { return Next::kChooseAlloy; }},
    {'A', ShowCalculators},
    {'P', PrintTable},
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
