#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "weights/calculator_description.h"
#include "weights/weight_calculators.h"
#include "units/units_setting.h"
#include "weights/weight_constants.h"

namespace keldora {
namespace {

// Answers of 1 and more are gauges; below that, diameters in inches.
constexpr float kSmallestGauge = 1.0f;

constexpr std::string_view kNoDiameter = " A wire diameter must be more than 0 inches; please try again";
constexpr std::string_view kTooFine = " That gauge is too fine to weigh; please try again";

std::string GaugeText(float gauge) { return gauge < 0 ? " " : NumberText(gauge); }

// No logarithm for a diameter of 0 or less; a gauge past a few hundred has no diameter a
// single can hold.
std::string_view TakeWireAnswer(std::string_view answer, Piece& piece) {
  const float value = NumericValue(answer);
  float gauge = value;
  if (value < kSmallestGauge) {
    if (!(value > 0)) return kNoDiameter;
    piece.first = value;
    gauge = WireDiameterToGauge(value);
  } else {
    piece.first = WireGaugeToDiameter(value);
    if (!std::isfinite(piece.first) || piece.first == 0) return kTooFine;
  }
  piece.gauge_text = GaugeText(gauge);
  return {};
}

std::string_view TakeAsTyped(std::string_view answer, Piece& piece) {
  piece.first = NumericValue(answer);
  return {};
}

// Diameter first, then the length in feet.
float RoundPounds(const Piece& piece, float density) {
  const float diameter = piece.first;
  return diameter * diameter * density * kPi * piece.further[0] * kInchesPerFoot / kCircleAreaDivisor;
}

// Length, width and thickness, all in inches.
float SheetPounds(const Piece& piece, float density) {
  return density * piece.first * piece.further[0] * piece.further[1];
}

// Outer diameter, wall, length in feet: the ring between the outer and the bore circle.
float PipePounds(const Piece& piece, float density) {
  const float outer = piece.first;
  const float bore = outer - 2.0f * piece.further[0];
  return (outer * outer - bore * bore) * density * kPi * piece.further[1] * kInchesPerFoot /
         kCircleAreaDivisor;
}

std::vector<PictureValue> WireDimensions(const Piece& piece) {
  return {piece.gauge_text, piece.first, piece.further[0]};
}

std::vector<PictureValue> RoundDimensions(const Piece& piece) {
  return {piece.first, piece.first * kUsMillimetresPerInch, piece.further[0]};
}

std::vector<PictureValue> AsTyped(const Piece& piece) {
  return {piece.first, piece.further[0], piece.further[1]};
}

constexpr std::string_view kLengthInFeet = " Enter length in feet";

// One description for each calculator, in the order of CalculatorKind.
const std::array<CalculatorDescription, 4>& CalculatorTable() {
  static const std::array<CalculatorDescription, 4> table{{
      {
          .heading = " Alloy   Gauge   Diameter      Length         Weight          Weight",
          .heading_ends_line = false,
          .question_row = 22,
          .first_question = " Enter either the Wire Gauge, Wire Diameter, or press <ENTER> to quit",
          .further_questions = {kLengthInFeet},
          .row_limit = 20,
          .picture = "  \\    \\ \\   \\   #.### in #####,### Ft #####,##.## lbs#####,##.### kg        ",
          .after_result = AfterResult::kNothing,
          .take_first = TakeWireAnswer,
          .weight = RoundPounds,
          .dimensions = WireDimensions,
      },
      {
          .heading = " Alloy    ---- Diameter ----       Length      --------- Weight --------",
          .heading_ends_line = true,
          .question_row = 22,
          .first_question = " Enter Diameter in inches or  <ENTER> to quit",
          .further_questions = {kLengthInFeet},
          .row_limit = 20,
          .picture = "  \\    \\  ##.### in##,### mm#######,### Ft######,###.# lbs#####,###.# kg",
          .after_result = AfterResult::kLineEndAndEmptyLine,
          .take_first = TakeAsTyped,
          .weight = RoundPounds,
          .dimensions = RoundDimensions,
      },
      {
          .heading = "   Alloy         Length        Width     Thickness    --------- Weight -------",
          .heading_ends_line = true,
          .question_row = 21,
          .first_question = " Enter Length in inches or  <ENTER> to quit ",
          .further_questions = {" Enter Width in inches ", " Enter Thickness in inches "},
          .row_limit = 20,
          .picture = "  \\    \\ ######,### in  ####,### in   ####.### in  ######,### Lb######,### kg",
          .after_result = AfterResult::kLineEnd,
          .take_first = TakeAsTyped,
          .weight = SheetPounds,
          .dimensions = AsTyped,
      },
      // Its results stop one row higher than the others'.
      {
          .heading = "  Alloy    Diameter   Thickness      Length      --------- Weight --------",
          .heading_ends_line = true,
          .question_row = 21,
          .first_question = " Enter Outer Diameter in inches or  <ENTER> to quit",
          .further_questions = {" Enter Wall Thickness in inches ", kLengthInFeet},
          .row_limit = 19,
          .picture = "  \\     \\ ##.### in   ##.### in#######,### Ft######,###.# lbs#####,###.# kg",
          .after_result = AfterResult::kLineEndAndEmptyLine,
          .take_first = TakeAsTyped,
          .weight = PipePounds,
          .dimensions = AsTyped,
      },
  }};
  return table;
}

}  // namespace

const CalculatorDescription& Calculator(CalculatorKind kind, UnitSystem units) {
  if (units == UnitSystem::kSi) return SiCalculator(kind);
  return CalculatorTable()[static_cast<std::size_t>(kind)];
}

bool IsUnitsKeyAnswer(std::string_view answer) { return answer == "U" || answer == "u"; }

namespace {

// In the units in use, and again in the other units each time the first answer is U.
void RunInUnits(CalculatorKind kind) {
  while (RunCalculator(Calculator(kind, CurrentUnits))) SwitchUnits();
}

}  // namespace

void CalculateWire() { RunInUnits(CalculatorKind::kWire); }
void CalculateRounds() { RunInUnits(CalculatorKind::kRounds); }
void CalculateSheet() { RunInUnits(CalculatorKind::kSheet); }
void CalculatePipe() { RunInUnits(CalculatorKind::kPipe); }

}  // namespace keldora
