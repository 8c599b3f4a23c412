// The four calculators in SI units: dimensions in millimetres, lengths in metres, weights in
// kilograms with pounds beside them. The wire is given by its diameter in millimetres, or by
// its gauge after a G.
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "picture/picture.h"
#include "units/quantities.h"
#include "weights/calculator_description.h"
#include "weights/weight_calculators.h"

namespace keldora {
namespace {

constexpr double kMillimetresPerMetre = 1000;

constexpr std::string_view kNoDiameter = " A wire diameter must be more than 0 mm; please try again";
constexpr std::string_view kTooFine = " That gauge is too fine to weigh; please try again";

std::string GaugeText(float gauge) { return gauge < 0 ? " " : NumberText(gauge); }

// A gauge after G (or #), in any letter case; otherwise a diameter in millimetres.
std::string_view TakeWireAnswer(std::string_view answer, Piece& piece) {
  while (answer.starts_with(' ')) answer.remove_prefix(1);
  if (answer.starts_with('G') || answer.starts_with('g') || answer.starts_with('#')) {
    const float gauge = NumericValue(answer.substr(1));
    piece.first = static_cast<float>(WireGaugeToDiameter(gauge) * kMillimetresPerInch);
    if (!std::isfinite(piece.first) || piece.first == 0) return kTooFine;
    piece.gauge_text = GaugeText(gauge);
    return {};
  }
  const float diameter = NumericValue(answer);
  if (!(diameter > 0)) return kNoDiameter;
  piece.first = diameter;
  piece.gauge_text = GaugeText(WireDiameterToGauge(static_cast<float>(diameter / kMillimetresPerInch)));
  return {};
}

std::string_view TakeAsTyped(std::string_view answer, Piece& piece) {
  piece.first = NumericValue(answer);
  return {};
}

double KilogramsPerCubicMetre(float density) { return ExactSi(Quantity::kDensity, density); }

double CircleArea(double diameter_mm) {
  const double metres = diameter_mm / kMillimetresPerMetre;
  return std::numbers::pi * metres * metres / 4;
}

// Diameter in mm, length in m.
float RoundKilograms(const Piece& piece, float density) {
  return static_cast<float>(KilogramsPerCubicMetre(density) * CircleArea(piece.first) * piece.further[0]);
}

// Length, width and thickness, all in mm.
float SheetKilograms(const Piece& piece, float density) {
  const double cubic_metres = static_cast<double>(piece.first) * piece.further[0] * piece.further[1] /
                              (kMillimetresPerMetre * kMillimetresPerMetre * kMillimetresPerMetre);
  return static_cast<float>(KilogramsPerCubicMetre(density) * cubic_metres);
}

// Outer diameter and wall in mm, length in m: the ring between the outer and the bore circle.
float PipeKilograms(const Piece& piece, float density) {
  const double bore = static_cast<double>(piece.first) - 2.0 * piece.further[0];
  const double ring = CircleArea(piece.first) - CircleArea(bore);
  return static_cast<float>(KilogramsPerCubicMetre(density) * ring * piece.further[1]);
}

std::vector<PictureValue> WireDimensions(const Piece& piece) {
  return {piece.gauge_text, piece.first, piece.further[0]};
}

std::vector<PictureValue> RoundDimensions(const Piece& piece) {
  return {piece.first, static_cast<float>(piece.first / kMillimetresPerInch), piece.further[0]};
}

std::vector<PictureValue> AsTyped(const Piece& piece) {
  return {piece.first, piece.further[0], piece.further[1]};
}

constexpr std::string_view kLengthInMetres = " Enter length in metres";

// In the order of CalculatorKind; the rows and limits of the US calculators.
const std::array<CalculatorDescription, 4>& SiCalculatorTable() {
  static const std::array<CalculatorDescription, 4> table{{
      {
          .heading = " Alloy   Gauge   Diameter       Length         Weight          Weight",
          .heading_ends_line = false,
          .question_row = 22,
          .first_question = " Enter a Wire Diameter in mm or a Gauge as G12, or <ENTER> to quit",
          .further_questions = {kLengthInMetres},
          .row_limit = 20,
          .picture = "  \\    \\ \\   \\  ##.### mm #####,##.# m #####,##.### kg #####,##.## lb     ",
          .after_result = AfterResult::kNothing,
          .take_first = TakeWireAnswer,
          .weight = RoundKilograms,
          .dimensions = WireDimensions,
          .units = UnitSystem::kSi,
      },
      {
          .heading = " Alloy    ---- Diameter ----        Length      --------- Weight --------",
          .heading_ends_line = true,
          .question_row = 22,
          .first_question = " Enter Diameter in mm or  <ENTER> to quit",
          .further_questions = {kLengthInMetres},
          .row_limit = 20,
          .picture = "  \\    \\  ####.# mm ##.### in #####,##.# m ######,###.# kg #####,###.# lb",
          .after_result = AfterResult::kLineEndAndEmptyLine,
          .take_first = TakeAsTyped,
          .weight = RoundKilograms,
          .dimensions = RoundDimensions,
          .units = UnitSystem::kSi,
      },
      {
          .heading = "   Alloy         Length        Width     Thickness    --------- Weight -------",
          .heading_ends_line = true,
          .question_row = 21,
          .first_question = " Enter Length in mm or  <ENTER> to quit ",
          .further_questions = {" Enter Width in mm ", " Enter Thickness in mm "},
          .row_limit = 20,
          .picture = "  \\    \\ ######,### mm  ####,### mm   ####.## mm ####,###.# kg####,###.# lb",
          .after_result = AfterResult::kLineEnd,
          .take_first = TakeAsTyped,
          .weight = SheetKilograms,
          .dimensions = AsTyped,
          .units = UnitSystem::kSi,
      },
      {
          .heading = "  Alloy    Diameter   Thickness       Length      --------- Weight --------",
          .heading_ends_line = true,
          .question_row = 21,
          .first_question = " Enter Outer Diameter in mm or  <ENTER> to quit",
          .further_questions = {" Enter Wall Thickness in mm ", kLengthInMetres},
          .row_limit = 19,
          .picture = "  \\     \\ ####.# mm  ###.## mm #####,##.# m ######,###.# kg #####,###.# lb",
          .after_result = AfterResult::kLineEndAndEmptyLine,
          .take_first = TakeAsTyped,
          .weight = PipeKilograms,
          .dimensions = AsTyped,
          .units = UnitSystem::kSi,
      },
  }};
  return table;
}

}  // namespace

const CalculatorDescription& SiCalculator(CalculatorKind kind) {
  return SiCalculatorTable()[static_cast<std::size_t>(kind)];
}

}  // namespace keldora
