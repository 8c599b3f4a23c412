#include "alloys/names_screen.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "grades/cross_reference.h"
#include "grades/grade_texts.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

constexpr int kFirstRow = 6;
constexpr int kLastRow = 23;
constexpr int kNameColumn = 18;
constexpr int kMatchColumn = 40;
constexpr std::size_t kMatchWidth = 38;  // to column 77, inside the frame

// The text cut at blanks into lines of at most `width` characters.
std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word.substr(0, width));
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void ShowAt(int row, int column, std::string_view text) {
  MoveCursor(row, column);
  WriteCharacters(text);
}

}  // namespace

void ShowGradeNames(const Grade& grade) {
  ClearScreen();
  DrawScreenFrameTitled("Keldora - Names in the Standards");
  SetColors(15);
  ShowAt(4, 4, "Grade " + DesignationOf(grade));
  SetColors(7);
  WriteCharacters(" in the standards; a comparable steel differs as noted");
  int row = kFirstRow;
  for (const GradeName& name : CrossReference(grade)) {
    const std::vector<std::string> match = Wrapped(MatchText(name), kMatchWidth);
    if (row + static_cast<int>(match.size()) - 1 > kLastRow) break;
    ShowAt(row, 4, StandardLabel(name.standard));
    ShowAt(row, kNameColumn, name.name.substr(0, kMatchColumn - kNameColumn - 1));
    for (const std::string& line : match) ShowAt(row++, kMatchColumn, line);
  }
  WaitForSpaceBar();
}

}  // namespace keldora
