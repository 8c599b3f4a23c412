#include "alloys/alloy_picker.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "grades/alloy_table.h"
#include "alloys/comparison.h"
#include "alloys/picker_conditions.h"
#include "grades/grades.h"
#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"

namespace keldora {

std::optional<int> CurrentAlloy;
std::vector<int> PickedAlloys;
const GradeName* PickedComparableName = nullptr;

namespace {

// Four entries of 20 columns fill a row; a longer designation shows its first five characters.
constexpr std::string_view kListPicture = " \\   \\              ";
// The modern grades on the rows the classic list leaves free below the answer row: ten
// entries of 8 columns a row, each designation whole.
constexpr int kModernHeadingRow = 16;
constexpr int kModernFirstRow = 17;
constexpr int kModernPerRow = 10;
constexpr std::string_view kModernListPicture = " \\    \\ ";
constexpr int kModernPerPage = 3 * kModernPerRow;
// Typed at the prompt, when there are more modern grades than a page holds; neither is a
// designation, nor one of the comparisons a condition is written with.
constexpr std::string_view kNextPage = "+";
constexpr std::string_view kPreviousPage = "-";

int g_modern_page = 0;  // of the picker now running

int ModernPages() { return (ModernAlloyCount + kModernPerPage - 1) / kModernPerPage; }

void ListEntry(std::string_view picture, const std::string& designation) {
  const std::string entry = FormatWithPicture(picture, {designation});
  WriteCharacters(entry);
  AddMouseTarget(WrittenTextTarget(entry, kEscape + designation + kEnter));  // typed afresh, and ENTER
}

// More grades than a page holds are listed a page at a time; the rows are blanked first, as
// a page may be shorter than the one before it.
void ListModernDesignations() {
  if (ModernAlloyCount == 0) return;
  const bool paged = ModernAlloyCount > kModernPerPage;
  const int first = paged ? g_modern_page * kModernPerPage : 0;
  const int end = std::min(ModernAlloyCount, first + kModernPerPage);
  if (paged) {
    for (int row = kModernHeadingRow; row < kModernFirstRow + 3; ++row) {
      MoveCursor(row, 1);
      WriteCharacters(std::string(kScreenColumns, ' '));
    }
  }
  MoveCursor(kModernHeadingRow, 2);
  PrintLine(paged ? " Modern grades " + std::to_string(first + 1) + "-" + std::to_string(end) + " of " +
                        std::to_string(ModernAlloyCount) + " (+ or - turns the page):"
                  : std::string(" Modern grades on file:"));
  for (int k = first; k < end; ++k) {
    if ((k - first) % kModernPerRow == 0) MoveCursor(kModernFirstRow + (k - first) / kModernPerRow, 1);
    ListEntry(kModernListPicture, AlloyAt(FirstModernAlloy() + k).AisiType);
  }
}

// True when the line turned the page of the modern grades.
bool TurnedPage(const std::string& line) {
  if (ModernAlloyCount <= kModernPerPage || (line != kNextPage && line != kPreviousPage)) return false;
  g_modern_page = (g_modern_page + (line == kNextPage ? 1 : ModernPages() - 1)) % ModernPages();
  return true;
}

void ListDesignations() {
  MoveCursor(4, 2);
  PrintLine(" Alloys on file are as follows:");
  PrintLine();
  for (int n = 1; n <= LastAlloy(); ++n) ListEntry(kListPicture, AlloyAt(n).AisiType);
  ListModernDesignations();
}

// The answer row is blanked first, to its end: the line editor does not erase a longer
// earlier answer, and several designations reach past column 70.
std::string AskDesignation() {
  MoveCursor(15, 20);
  SetCursorVisible(false);
  PrintLine(std::string(61, ' '));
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
    if (UpperCase(AlloyAt(n).AisiType) == wanted) return n;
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

// The words between blanks and commas.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (const char character : line + ' ') {
    if (character != ' ' && character != ',') {
      word += character;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// On row 20: the message's plain start, then its bright part, then "!   Try again!".
void ShowTryAgain(std::string_view plain, const std::string& bright, const std::string& after = "") {
  MoveCursor(20, 15);
  SetColors(7, 1);
  PrintText(plain);
  SetColors(15, 1);
  PrintText(bright);
  if (!after.empty()) {
    SetColors(7, 1);
    PrintText(after);
    SetColors(15, 1);
  }
  PrintLine("!   Try again!");
  WaitForSpaceBar();
  SetColors(7, 1);
}

void ShowTryAgainAbout(const PickerAnswer& answer) {
  if (answer.kind == PickerAnswer::Kind::kTooMany)
    ShowTryAgain("You can compare up to ", std::to_string(kMostCompared) + " alloys");
  else if (answer.candidates.empty())
    ShowTryAgain("You did not mean Alloy ", answer.unknown);
  else
    ShowTryAgain("Alloy ", answer.unknown, " could be " + DesignationsOf(answer.candidates));
}

void Pick(bool several) {
  PickedAlloys.clear();
  g_modern_page = 0;
  PickedComparableName = nullptr;
  std::optional<ConditionListing> listing;  // what the last conditions found, shown instead of the list
  while (true) {
    CurrentAlloy.reset();
    if (MenuChoice == "0") return;
    if (listing)
      DrawConditionListing(*listing);
    else
      ListDesignations();
    MenuChoice = AskDesignation();
    if (TurnedPage(MenuChoice)) {
      listing.reset();  // the list again, at its new page
      continue;
    }
    if (IsConditionLine(MenuChoice)) {
      ConditionListing found = SearchConditions(MenuChoice);
      if (found.problem.empty())
        listing = std::move(found);
      else
        ShowTryAgain(found.problem, found.problem_part);
      continue;
    }
    const PickerAnswer answer = ReadPickerAnswer(MenuChoice, several);
    if (answer.kind == PickerAnswer::Kind::kEnd) return;
    if (answer.kind == PickerAnswer::Kind::kAlloys) {
      PickedAlloys = answer.rows;
      CurrentAlloy = answer.rows.front();
      if (answer.rows.size() == 1) PickedComparableName = answer.names.front();
      return;
    }
    ShowTryAgainAbout(answer);
  }
}

// One designation as typed: a classic AISI type first, then any designation the grade list
// knows; a common name several grades share names none of them.
PickerAnswer ReadOne(const std::string& typed) {
  using Kind = PickerAnswer::Kind;
  if (const int row = MatchingRow(typed); row != 0) return {Kind::kAlloys, {row}, {}, {}, {nullptr}};
  const GradeLookup lookup = LookUp(typed);
  if (lookup.grade != nullptr)
    return {Kind::kAlloys, {lookup.grade->row}, {}, {}, {lookup.Comparable() ? lookup.name : nullptr}};
  return {Kind::kUnknown, {}, typed, lookup.candidates, {}};
}

// The words from `first` up to `end` as one name.
std::string Joined(const std::vector<std::string>& words, std::size_t first, std::size_t end) {
  std::string name;
  for (std::size_t i = first; i < end; ++i) name += (i == first ? "" : " ") + words[i];
  return name;
}

}  // namespace

PickerAnswer ReadPickerAnswer(const std::string& line, bool several) {
  using Kind = PickerAnswer::Kind;
  if (line == "0" || line.empty()) return {Kind::kEnd, {}, {}, {}, {}};
  const std::vector<std::string> words = Words(line);
  if (!several || words.size() < 2) return ReadOne(line);
  // From each word on, the longest run of words that names a grade ("Duplex 2205 316L").
  PickerAnswer answer{Kind::kAlloys, {}, {}, {}, {}};
  for (std::size_t first = 0; first < words.size();) {
    std::size_t end = words.size();
    PickerAnswer named;
    for (; end > first; --end)
      if ((named = ReadOne(Joined(words, first, end))).kind == Kind::kAlloys) break;
    if (end == first) return ReadOne(words[first]);
    if (std::find(answer.rows.begin(), answer.rows.end(), named.rows.front()) == answer.rows.end()) {
      answer.rows.push_back(named.rows.front());
      answer.names.push_back(named.names.front());
    }
    first = end;
  }
  if (answer.rows.size() > static_cast<std::size_t>(kMostCompared)) return {Kind::kTooMany, {}, {}, {}, {}};
  return answer;
}

void PickAlloy() { Pick(false); }
void PickAlloys() { Pick(true); }

}  // namespace keldora
