#include "alloys/corrosion_class_screen.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/clock.h"
#include "console/keyboard.h"
#include "console/printer.h"
#include "console/screen.h"
#include "corrosion_class/resistance_class.h"
#include "grades/grades.h"
#include "kit/help.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

constexpr std::string_view kTitle = "Corrosion Resistance Class";
constexpr std::string_view kHeading = " Corrosion Resistance Class of a structural member, EN 1993-1-4 Annex A";
constexpr int kBoxTop = 3;
constexpr int kFirstLineRow = 7;
constexpr int kQuestionRow = 21;
constexpr int kResultRow = 3;

std::string OurName(std::string_view en_number) {
  const Grade* grade = GradeWithOwnEnNumber(en_number);
  return grade != nullptr ? AlloyOf(*grade).AisiType : std::string();
}

void ShowFactorTable(Factor factor) {
  ClearScreen();
  MoveCursor(1, 1);
  PrintText(kHeading);
  const auto rows = FactorRows(factor);
  const int bottom = kFirstLineRow + static_cast<int>(rows.size()) + (factor == Factor::kChlorides ? 2 : 1);
  DrawTitledBox(3, 78, kBoxTop, bottom, std::string(FactorName(factor)) + ": " + std::string(FactorTitle(factor)));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    MoveCursor(kFirstLineRow + static_cast<int>(k), 5);
    const std::string value = (rows[k].value > 0 ? "+" : "") + std::to_string(rows[k].value);
    PrintText(std::to_string(k + 1) + ".  " + std::string(4 - value.size(), ' ') + value + "   " + std::string(rows[k].text));
  }
  if (factor == Factor::kChlorides) {
    MoveCursor(kFirstLineRow + static_cast<int>(rows.size()) + 1, 5);
    PrintText(kDistancesNote);
  }
}

// The line number typed, 1 to `count`; none for ENTER alone. Anything else is asked again.
std::optional<int> AskLine(std::size_t count) {
  while (true) {
    for (int row = kQuestionRow; row <= 23; ++row) {
      MoveCursor(row, 1);
      PrintText(std::string(79, ' '));
    }
    MoveCursor(kQuestionRow, 1);
    const std::string prompt = " Which line, 1 to " + std::to_string(count) + ", or <ENTER> to quit";
    const std::string answer = AskValue(prompt, kTextAnswer);
    if (answer.empty()) return std::nullopt;
    int line = 0;
    const auto [stop, error] = std::from_chars(answer.data(), answer.data() + answer.size(), line);
    if (error == std::errc() && stop == answer.data() + answer.size() && line >= 1 &&
        line <= static_cast<int>(count))
      return line - 1;
    PlayTopCue();
  }
}

void PrintAnswer(const std::vector<std::string>& lines) {
  const Printout printout(kTitle, 1);
  PrinterLine(std::string(kHeading));
  PrinterLine(" " + TodayDateText());
  PrinterLine(std::string(79, '~'));
  PrinterLine();
  for (const std::string& line : lines) PrinterLine(line);
  PrinterFormFeed();
}

void ShowAnswer(const ClassAnswer& answer) {
  const std::vector<std::string> lines = AnswerLines(answer, OurName);
  ClearScreen();
  MoveCursor(1, 1);
  PrintText(kHeading);
  int row = kResultRow;
  for (const std::string& line : lines) {
    MoveCursor(row++, 1);
    if (line.find("corrosion resistance class") != std::string::npos) SetColors(15, 1);
    PrintText(line);
    SetColors(7, 1);
  }
  AskPrintOrContinue();
  if (MenuChoice == "P") PrintAnswer(lines);
}

}  // namespace

void ShowCorrosionClass() {
  const HelpScope help(HelpKind::kCorrosionClass);
  std::array<int, 3> rows{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (kFactors[k] == Factor::kCleaning && rows[0] == kInsideRow) break;  // inside, F3 counts 0
    ShowFactorTable(kFactors[k]);
    const std::optional<int> line = AskLine(FactorRows(kFactors[k]).size());
    if (!line) {
      SetColors(7, 1);
      return;
    }
    rows[k] = *line;
  }
  ShowAnswer(AnswerOfRows(rows));
}

}  // namespace keldora
