// What tells the weight calculators apart; one procedure runs them all.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "picture/picture.h"
#include "units/unit_system.h"

namespace keldora {

// One piece as typed: the first answer turned into its dimension (in inches or millimetres;
// the wire's diameter), then the further answers in the order asked.
struct Piece {
  float first = 0;
  std::string gauge_text;  // wire only
  std::array<float, 4> further{};
  // What the first answer named beside the first dimension: a pipe's wall from its size and
  // schedule; and how the size is shown.
  float second = 0;
  std::string size_text;
};

// What follows the result line on the screen.
enum class AfterResult { kNothing, kLineEnd, kLineEndAndEmptyLine };

struct CalculatorDescription {
  std::string_view heading;
  bool heading_ends_line;
  int question_row;
  std::string_view first_question;
  std::vector<std::string_view> further_questions;  // numeric, on the rows below
  float row_limit;
  std::string_view picture;
  AfterResult after_result;
  // Turns the first answer into the piece's first dimension; gives the reason when it has
  // none (empty when it is taken).
  std::string (*take_first)(std::string_view answer, Piece& piece);
  // The piece's weight, for a density in lb/in3: in pounds on the US calculators, in
  // kilograms on the SI ones. The other weight shown beside it comes from this one.
  float (*weight)(const Piece& piece, float density);
  // The picture's values between the designation and the two weights.
  std::vector<PictureValue> (*dimensions)(const Piece& piece);
  UnitSystem units = UnitSystem::kUs;
  // The shapes sold by size weigh with exact factors, and keep a total of the pieces on the
  // row below the row limit, through this picture (designation, density, pieces, weights).
  bool exact_factors = false;
  std::string_view total_picture;
};

// The four calculators, then the shapes, in the order of the menu.
enum class CalculatorKind { kWire, kRounds, kSheet, kPipe, kPipeBySchedule, kSquareBar, kHexBar, kFlatBar, kTube, kAngle, kSheetByGauge };

const CalculatorDescription& Calculator(CalculatorKind kind, UnitSystem units);

// The piece's weight in the calculator's unit, and beside it in the other: pounds and
// kilograms on the US calculators, kilograms and pounds on the SI ones.
struct PieceWeights {
  float weight;
  float other;
};
PieceWeights WeighPiece(const CalculatorDescription& calculator, const Piece& piece, float density);

// The first answer that switches the units instead of naming a piece: U alone.
bool IsUnitsKeyAnswer(std::string_view answer);

// Asks for piece after piece and lists their weights until the first answer is empty (false)
// or the units key (true).
bool RunCalculator(const CalculatorDescription& calculator);

}  // namespace keldora
