#include "alloys/alloy_picker.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "alloys/alloy_table.h"
#include "alloys/comparison.h"
#include "alloys/grades.h"
#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"

namespace keldora {

float CurrentAlloy = 0;
std::vector<int> PickedAlloys;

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

// The answer row is blanked first, to its end: the line editor does not erase a longer
// earlier answer, and several designations reach past column 70.
std::string AskDesignation() {
  MoveCursor(15, 20);
  SetCursorVisible(false);
  PrintLine(std::string(61, ' '));
  SetColors(0, 7);
  MoveCursor(15, 25);
  SetCursorVisible(false);
  std::string line = ReadLineWithPrompt(" Select Alloy, or 0 to End ");
  SetColors(7, 1);
  return line;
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

void AddOnce(std::vector<int>& rows, int row) {
  if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
}

// On row 20: the message's plain start, then its bright rest.
void Complain(std::string_view plain, const std::string& bright) {
  MoveCursor(20, 15);
  SetColors(7, 1);
  PrintText(plain);
  SetColors(15, 1);
  PrintText(bright);
  PrintLine("!   Try again!");
  WaitForSpaceBar();
  SetColors(7, 1);
}

void ComplainAbout(const PickerAnswer& answer) {
  if (answer.kind == PickerAnswer::Kind::kTooMany)
    Complain("You can compare up to ", std::to_string(kMostCompared) + " alloys");
  else
    Complain("You did not mean Alloy ", answer.unknown);
}

void Pick(bool several) {
  PickedAlloys.clear();
  while (true) {
    CurrentAlloy = kChoiceOpen;
    if (MenuChoice == "0") {
      CurrentAlloy = kNoAlloy;
      return;
    }
    ListDesignations();
    MenuChoice = AskDesignation();
    const PickerAnswer answer = ReadPickerAnswer(MenuChoice, several);
    if (answer.kind == PickerAnswer::Kind::kEnd) {
      CurrentAlloy = kNoAlloy;
      return;
    }
    if (answer.kind == PickerAnswer::Kind::kAlloys) {
      PickedAlloys = answer.rows;
      CurrentAlloy = static_cast<float>(answer.rows.front());
      return;
    }
    ComplainAbout(answer);
  }
}

}  // namespace

// The row a run of words names together, as one name.
int RowNamed(const std::vector<std::string>& words, std::size_t first, std::size_t end) {
  std::string name;
  for (std::size_t i = first; i < end; ++i) name += (i == first ? "" : " ") + words[i];
  const GradeLookup named = FindGrade(name);
  return named.grade == nullptr ? 0 : named.grade->row;
}

PickerAnswer ReadPickerAnswer(const std::string& line, bool several) {
  using Kind = PickerAnswer::Kind;
  if (line == "0" || line.empty()) return {Kind::kEnd, {}, {}};
  const std::vector<std::string> words = Words(line);
  // One designation alone is matched as typed, so blanks before or after it prevent a match.
  const bool alone = words.size() == 1 && words.front() == line;
  if (alone || (!several && words.size() > 1))
    if (const GradeLookup named = FindGrade(line); named.grade != nullptr) return {Kind::kAlloys, {named.grade->row}, {}};
  if (!several || words.size() < 2) return {Kind::kUnknown, {}, line};
  // From each word on, the longest run of words that names a grade ("Duplex 2205 316L").
  PickerAnswer answer{Kind::kAlloys, {}, {}};
  for (std::size_t first = 0; first < words.size();) {
    std::size_t end = words.size();
    int row = 0;
    for (; end > first && (row = RowNamed(words, first, end)) == 0; --end) {
    }
    if (row == 0) return {Kind::kUnknown, {}, words[first]};
    AddOnce(answer.rows, row);
    first = end;
  }
  if (answer.rows.size() > static_cast<std::size_t>(kMostCompared)) return {Kind::kTooMany, {}, {}};
  return answer;
}

void PickAlloy() { Pick(false); }
void PickAlloys() { Pick(true); }

}  // namespace keldora
