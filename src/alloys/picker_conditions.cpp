#include "alloys/picker_conditions.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "grades/alloy_table.h"

namespace keldora {
namespace {

ConditionSearch g_search = nullptr;

// Rows 6 to 13 above the answer row and 16 to 19 below it, five entries of 16 columns a row:
// all 46 grades fit with room to spare.
constexpr int kUpperRows[] = {6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19};
constexpr int kPerRow = 5;
constexpr std::size_t kEntryWidth = 16;
constexpr std::size_t kNameWidth = 7;

void BlankRows() {
  for (int row = 4; row <= 19; ++row) {
    if (row == 15) continue;  // the answer row, which the picker blanks itself
    MoveCursor(row, 1);
    WriteCharacters(std::string(80, ' '));
  }
}

std::string Cut(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return text;
}

}  // namespace

void SetConditionSearch(ConditionSearch search) { g_search = search; }

bool IsConditionLine(const std::string& line) {
  return line.find_first_of("<>=!") != std::string::npos;
}

ConditionListing SearchConditions(const std::string& line) {
  if (g_search == nullptr) return {line, {}, {}, 0, "Conditions cannot be searched", ""};
  return g_search(line);
}

void DrawConditionListing(const ConditionListing& listing) {
  SetColors(7, 1);
  BlankRows();
  MoveCursor(4, 2);
  const std::string heading = listing.grades.empty() ? " No grade meets " : " Grades with ";
  PrintText(Cut(heading + listing.line + (listing.grades.empty() ? "" : ", best first:"), 78));
  const std::size_t most = std::size(kUpperRows) * kPerRow;
  for (std::size_t n = 0; n < listing.grades.size() && n < most; ++n) {
    const std::string& name = AlloyOf(*listing.grades[n]).AisiType;
    std::string entry = " " + name + std::string(kNameWidth > name.size() ? kNameWidth - name.size() : 1, ' ');
    if (n < listing.values.size()) entry += listing.values[n];
    entry = Cut(entry, kEntryWidth - 1);
    MoveCursor(kUpperRows[n / kPerRow], 1 + static_cast<int>((n % kPerRow) * kEntryWidth));
    WriteCharacters(entry);
    AddMouseTarget(TextTarget(kUpperRows[n / kPerRow], 1 + static_cast<int>((n % kPerRow) * kEntryWidth),
                              " " + name, kEscape + name + kEnter));
  }
  if (listing.left_out > 0) {
    MoveCursor(14, 2);
    PrintText(" " + std::to_string(listing.left_out) + " more left out for want of a value");
  }
}

}  // namespace keldora
