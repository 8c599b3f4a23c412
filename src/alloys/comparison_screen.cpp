#include "alloys/comparison_screen.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "alloys/alloy_sheet.h"
#include "grades/alloy_table.h"
#include "grades/grade_texts.h"
#include "alloys/printed_header.h"
#include "console/printer.h"
#include "console/screen.h"
#include "kit/screen_kit.h"
#include "units/unit_system.h"
#include "units/units_setting.h"

namespace keldora {
namespace {

constexpr const char* kTitle = "Keldora - Typical Values";

// Rewrites part of a line just written on `row` in bright white.
void Brighten(int row, const std::string& text, int column, int width) {
  MoveCursor(row, column);
  SetColors(15);
  WriteCharacters(text.substr(static_cast<std::size_t>(column - kLineStartColumn), static_cast<std::size_t>(width)));
  SetColors(7);
}

// A heading's title and designations, and every best value, stand out in bright white.
void DrawLine(int row, const ComparisonLine& line) {
  const std::string text = LineText(line, false);
  MoveCursor(row, kLineStartColumn);
  WriteCharacters(text);
  const bool heading = line.kind == LineKind::kHeading;
  if (heading) Brighten(row, text, kNameColumn, kFirstAlloyColumn - 1 - kNameColumn);
  for (std::size_t i = 0; i < line.cells.size(); ++i)
    if (heading || line.cells[i].best) Brighten(row, text, AlloyColumn(static_cast<int>(i)), kValueWidth);
}

std::string Subject(const std::vector<const Grade*>& grades) {
  std::string subject = "AISI";
  for (const Grade* grade : grades) subject += " " + DesignationOf(*grade);
  return subject;
}

// At column 2, as on the screen; an empty line stays empty.
void PrintPaperLine(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  if (end == std::string::npos) {
    PrinterLine();
    return;
  }
  PrinterStep().Characters(" " + text.substr(0, end + 1)).LineEnd().Send();
}

}  // namespace

std::vector<const Grade*> GradesOfRows(const std::vector<int>& rows) {
  std::vector<const Grade*> grades;
  for (const int row : rows)
    if (const Grade* grade = GradeOfRow(row)) grades.push_back(grade);
  return grades;
}

void DrawComparisonPage(const ComparisonPage& page) {
  DrawScreenFrameTitled(kTitle);
  int row = kFirstComparisonRow;
  for (const ComparisonLine& line : page) DrawLine(row++, line);
  SetColors(7, 1);
}

// As on the property sheet, the units key at the print offer shows the comparison again, from
// its first page, in the other units.
void ShowComparison(const std::vector<int>& rows) {
  while (true) {
    const auto pages = ComparisonPages(GradesOfRows(rows), CurrentUnits);
    for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
      DrawComparisonPage(pages[page]);
      WaitForSpaceBar();
    }
    DrawComparisonPage(pages.back());
    if (CurrentUnits == UnitSystem::kSi)
      AskPrintOrContinue("Touch <P> to Print, <U> for US units, <SPACE BAR> to continue");
    else
      AskPrintOrContinue();
    if (MenuChoice != "U") break;
    SwitchUnits();
  }
  if (MenuChoice == "P") PrintComparison(rows);
}

void PrintComparison(const std::vector<int>& rows) {
  const std::vector<const Grade*> grades = GradesOfRows(rows);
  const Printout printout(Subject(grades));
  PrinterLine();
  PrintFrameHeader(kTitle, CentredColumn(18, 48, std::string(kTitle).size()));
  for (const ComparisonPage& page : ComparisonPages(grades, CurrentUnits)) {
    PrinterLine();
    for (const ComparisonLine& line : page) PrintPaperLine(LineText(line, true));
  }
  PrinterLine();
  PrintPaperLine(kBestMarkNote);
  PrinterFormFeed();
}

}  // namespace keldora
