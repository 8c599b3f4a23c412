#include "alloys/alloy_picker.h"

#include <string>
#include <string_view>

#include "alloys/alloy_table.h"
#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"

namespace keldora {

float CurrentAlloy = 0;

namespace {

constexpr float kChoiceOpen = 99;
constexpr float kNoAlloy = 0;
// Four entries of 20 columns fill a row; a longer designation shows its first five characters.
constexpr std::string_view kListPicture = " \\   \\              ";

void ListDesignations() {
  MoveCursor(4, 2);
  PrintLine(" Alloys on file are as follows:");
  PrintLine();
  for (int n = 1; n <= LastAlloy(); ++n) {
    const std::string& designation = AlloyAt(static_cast<float>(n)).AisiType;
    const std::string entry = FormatWithPicture(kListPicture, {designation});
    WriteCharacters(entry);
    AddMouseTarget(WrittenTextTarget(entry, kEscape + designation + kEnter));  // typed afresh, and ENTER
  }
}

// The answer row is blanked first: the line editor does not erase a longer earlier answer.
std::string AskDesignation() {
  MoveCursor(15, 20);
  SetCursorVisible(false);
  PrintLine(std::string(50, ' '));
  SetColors(0, 7);
  MoveCursor(15, 25);
  SetCursorVisible(false);
  const HelpScope help(HelpKind::kAlloyPicker);
  std::string line = ReadLineWithPrompt(" Select Alloy, or 0 to End ");
  SetColors(7, 1);
  return line;
}

// The first row whose designation matches, letter case aside; 0 when none does.
int MatchingRow(const std::string& typed) {
  const std::string wanted = UpperCase(typed);
  for (int n = 1; n <= LastAlloy(); ++n)
    if (UpperCase(AlloyAt(static_cast<float>(n)).AisiType) == wanted) return n;
  return 0;
}

void ComplainAbout(const std::string& typed) {
  MoveCursor(20, 15);
  SetColors(7, 1);
  PrintText("You did not mean Alloy ");
  SetColors(15, 1);
  PrintText(typed);
  PrintLine("!   Try again!");
  WaitForSpaceBar();
  SetColors(7, 1);
}

}  // namespace

void PickAlloy() {
  while (true) {
    CurrentAlloy = kChoiceOpen;
    if (MenuChoice == "0") {
      CurrentAlloy = kNoAlloy;
      return;
    }
    ListDesignations();
    MenuChoice = AskDesignation();
    if (MenuChoice == "0" || MenuChoice.empty()) {
      CurrentAlloy = kNoAlloy;
      return;
    }
    if (const int row = MatchingRow(MenuChoice); row != 0) {
      CurrentAlloy = static_cast<float>(row);
      return;
    }
    ComplainAbout(MenuChoice);
  }
}

}  // namespace keldora
