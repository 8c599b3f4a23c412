#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "alloys/alloy_picker.h"
#include "grades/alloy_table.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"
#include "units/quantities.h"
#include "weights/calculator_description.h"
#include "weights/cross_sections.h"
#include "weights/weight_constants.h"

namespace keldora {
namespace {

// The whole row, so a first answer that reached column 80 goes too. The cursor then stands
// past the right edge, which moves nothing until the next character or line end.
const std::string kBlankRow(kScreenColumns, ' ');

constexpr std::string_view kTooLarge = " These sizes are too large to weigh; please try again";

bool AllFinite(const std::vector<PictureValue>& values) {
  return std::all_of(values.begin(), values.end(), [](const PictureValue& value) {
    return !value.IsNumber() || std::isfinite(value.Number());
  });
}

// One visit to a calculator: its result-row counter and the refusal that may stand on the
// last question row.
class CalculatorRun {
 public:
  explicit CalculatorRun(const CalculatorDescription& calculator) : calculator_(calculator) {}

  // True when the calculator ends with the units key.
  bool Run() {
    const HelpScope help(HelpKind::kCalculator);
    ClearScreen();
    ShowHeading();
    while (true) {
      Piece piece;
      if (!AskFirstAnswer(piece)) return IsUnitsKeyAnswer(MenuChoice);
      ClearRefusal();
      AskFurtherAnswers(piece);
      BlankQuestionRows();
      const std::vector<PictureValue> values = ResultValues(piece);
      if (!AllFinite(values)) {
        Refuse(kTooLarge);
        continue;
      }
      ShowResult(values);
      if (!calculator_.total_picture.empty()) ShowTotal(piece, values);
      ShowHeading();
    }
  }

 private:
  int LastQuestionRow() const {
    return calculator_.question_row + static_cast<int>(calculator_.further_questions.size());
  }

  void ShowHeading() const {
    MoveCursor(1, 1);
    if (calculator_.heading_ends_line) {
      PrintLine(calculator_.heading);
    } else {
      PrintText(calculator_.heading);
    }
    MoveCursor(2, 3);
    PrintText(AlloyAt(*CurrentAlloy).AisiType);
  }

  // False when the answer is empty or the units key. An answer without a dimension is refused
  // and asked again.
  bool AskFirstAnswer(Piece& piece) {
    while (true) {
      MoveCursor(calculator_.question_row, 1);
      MenuChoice = AskValue(calculator_.first_question, kTextAnswer);
      if (MenuChoice.empty() || IsUnitsKeyAnswer(MenuChoice)) return false;
      const std::string reason = calculator_.take_first(MenuChoice, piece);
      if (reason.empty()) return true;
      ClearRefusal();
      BlankQuestionRows();
      Refuse(reason);
    }
  }

  void AskFurtherAnswers(Piece& piece) {
    const std::size_t count = std::min(calculator_.further_questions.size(), piece.further.size());
    for (std::size_t k = 0; k < count; ++k)
      piece.further[k] = AskValue(calculator_.further_questions[k], kNumberAnswer);
  }

  void BlankQuestionRows() const {
    MoveCursor(calculator_.question_row, 1);
    for (int row = calculator_.question_row; row < LastQuestionRow(); ++row) PrintLine(kBlankRow);
    PrintText(kBlankRow);
  }

  // The reason stands on the last question row, which the questions leave free, until the
  // next first answer is taken. The one before it must be cleared already: blanking the
  // question rows leaves the cursor past the right edge, where it cannot be put back.
  void Refuse(std::string_view reason) {
    MoveCursor(LastQuestionRow(), 1);
    SetColors(15, 1);
    refusal_attribute_ = static_cast<std::uint8_t>(CurrentAttribute());
    refusal_ = reason.substr(0, kScreenColumns - 1);  // one row: the cells cleared are that row's
    PrintText(refusal_);
    SetColors(7, 1);
    scrolls_at_refusal_ = Console().scroll_count;
  }

  // Where a re-asked answer scrolled the window, the reason has moved up with it. Only the
  // cells still showing it are blanked: an answer echoed over it stays. The cursor goes back
  // where it was, so it must stand inside the row (as after an answer's line end).
  void ClearRefusal() {
    if (refusal_.empty()) return;
    const std::string reason = std::move(refusal_);
    refusal_.clear();
    const long row = LastQuestionRow() - (Console().scroll_count - scrolls_at_refusal_);
    if (row < Console().window_top) return;
    const int cursor_row = CursorRow();
    const int cursor_column = CursorColumn();
    const auto& cells = Console().image.cells[static_cast<std::size_t>(row - 1)];
    for (std::size_t k = 0; k < reason.size(); ++k) {
      if (cells[k] != Cell{static_cast<std::uint8_t>(reason[k]), refusal_attribute_}) continue;
      MoveCursor(static_cast<int>(row), static_cast<int>(k) + 1);
      WriteCharacters(" ");
    }
    MoveCursor(cursor_row, cursor_column);
  }

  std::vector<PictureValue> ResultValues(const Piece& piece) const {
    const AlloyRow& alloy = AlloyAt(*CurrentAlloy);
    const PieceWeights weights = WeighPiece(calculator_, piece, alloy.Density);
    std::vector<PictureValue> values{alloy.AisiType};
    for (PictureValue& value : calculator_.dimensions(piece)) values.push_back(std::move(value));
    values.emplace_back(weights.weight);
    values.emplace_back(weights.other);
    return values;
  }

  // Past the row limit every result goes over the last one.
  void ShowResult(const std::vector<PictureValue>& values) {
    if (row_ < calculator_.row_limit) row_ += 1;
    MoveCursor(RoundToInteger(row_), 1);
    WriteCharacters(FormatWithPicture(calculator_.picture, values));
    if (calculator_.after_result == AfterResult::kNothing) return;
    LineEnd();
    if (calculator_.after_result == AfterResult::kLineEndAndEmptyLine) PrintLine();
  }

  // On the row below the last result: the pieces and weights of this visit so far.
  void ShowTotal(const Piece& piece, const std::vector<PictureValue>& values) {
    const AlloyRow& alloy = AlloyAt(*CurrentAlloy);
    total_pieces_ += piece.further[calculator_.further_questions.size() - 1];
    total_weight_ += values[values.size() - 2].Number();
    total_other_ += values.back().Number();
    const bool si = calculator_.units == UnitSystem::kSi;
    const float density = si ? static_cast<float>(KilogramsPerCubicMetre(alloy.Density)) : alloy.Density;
    MoveCursor(RoundToInteger(calculator_.row_limit) + 1, 1);
    WriteCharacters(FormatWithPicture(calculator_.total_picture,
                                      {alloy.AisiType, density, static_cast<float>(total_pieces_), static_cast<float>(total_weight_),
                                       static_cast<float>(total_other_)}));
  }

  const CalculatorDescription& calculator_;
  float row_ = 1;
  double total_pieces_ = 0, total_weight_ = 0, total_other_ = 0;
  std::string refusal_;  // the reason standing on the screen, empty when none
  std::uint8_t refusal_attribute_ = 0;
  long scrolls_at_refusal_ = 0;
};

}  // namespace

bool RunCalculator(const CalculatorDescription& calculator) { return CalculatorRun(calculator).Run(); }

}  // namespace keldora
