#include "alloys/alloy_picker.h"

#include <string>
#include <string_view>

#include "alloys/alloy_table.h"
#include "alloys/grades.h"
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
// The modern grades on the rows the classic list leaves free below the answer row: ten
// entries of 8 columns a row, each designation whole.
constexpr int kModernHeadingRow = 16;
constexpr int kModernFirstRow = 17;
constexpr int kModernPerRow = 10;
constexpr std::string_view kModernListPicture = " \\    \\ ";

void ListEntry(std::string_view picture, const std::string& designation) {
  const std::string entry = FormatWithPicture(picture, {designation});
  WriteCharacters(entry);
  AddMouseTarget(WrittenTextTarget(entry, kEscape + designation + kEnter));  // typed afresh, and ENTER
}

void ListModernDesignations() {
  if (ModernAlloyCount == 0) return;
  MoveCursor(kModernHeadingRow, 2);
  PrintLine(" Modern grades on file:");
  for (int k = 0; k < ModernAlloyCount; ++k) {
    if (k % kModernPerRow == 0) MoveCursor(kModernFirstRow + k / kModernPerRow, 1);
    ListEntry(kModernListPicture, AlloyAt(static_cast<float>(FirstModernAlloy() + k)).AisiType);
  }
}

void ListDesignations() {
  MoveCursor(4, 2);
  PrintLine(" Alloys on file are as follows:");
  PrintLine();
  for (int n = 1; n <= LastAlloy(); ++n) ListEntry(kListPicture, AlloyAt(static_cast<float>(n)).AisiType);
  ListModernDesignations();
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

// The first classic row whose designation matches, letter case aside; 0 when none does.
int MatchingRow(const std::string& typed) {
  const std::string wanted = UpperCase(typed);
  for (int n = 1; n <= LastAlloy(); ++n)
    if (UpperCase(AlloyAt(static_cast<float>(n)).AisiType) == wanted) return n;
  return 0;
}

// Any other designation of a grade: a modern AISI type, a UNS or EN number, a common name.
// Blanks before or after it prevent a match, as they do for the classic designations.
GradeLookup LookUp(const std::string& typed) {
  if (typed.starts_with(' ') || typed.ends_with(' ')) return {};
  return FindGrade(typed);
}

std::string DesignationsOf(const std::vector<const Grade*>& grades) {
  std::string list;
  for (std::size_t k = 0; k < grades.size(); ++k)
    list += (k == 0 ? "" : k + 1 == grades.size() ? " or " : ", ") + AlloyOf(*grades[k]).AisiType;
  return list;
}

// On row 20, the typed line in bright white between the plain words.
void ComplainAbout(const std::string& typed, const std::vector<const Grade*>& candidates) {
  MoveCursor(20, 15);
  SetColors(7, 1);
  PrintText(candidates.empty() ? "You did not mean Alloy " : "Alloy ");
  SetColors(15, 1);
  PrintText(typed);
  if (!candidates.empty()) {
    SetColors(7, 1);
    PrintText(" could be " + DesignationsOf(candidates));
    SetColors(15, 1);
  }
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
    const GradeLookup lookup = LookUp(MenuChoice);
    if (lookup.grade != nullptr) {
      CurrentAlloy = static_cast<float>(lookup.grade->row);
      return;
    }
    ComplainAbout(MenuChoice, lookup.candidates);
  }
}

}  // namespace keldora
