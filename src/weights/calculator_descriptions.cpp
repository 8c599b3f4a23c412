// The calculators, each once, with what it says and computes in US units beside what it says
// and computes in SI units; the layout they share (rows, limits, what follows a result) is
// written once. US: dimensions in inches, lengths in feet (the sheet's in inches), weights in
// pounds with kilograms beside them. SI: millimetres, metres, kilograms with pounds beside
// them; the wire is given by its diameter in millimetres, or by its gauge after a G.
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "picture/picture.h"
#include "units/quantities.h"
#include "units/units_setting.h"
#include "weights/calculator_description.h"
#include "weights/calculator_shapes.h"
#include "weights/weight_calculators.h"
#include "weights/weight_constants.h"

namespace keldora {
namespace {

// What a calculator says and computes in one system of units.
struct Wording {
  std::string_view heading;
  std::string_view first_question;
  std::vector<std::string_view> further_questions;
  std::string_view picture;
  std::string (*take_first)(std::string_view answer, Piece& piece);
  float (*weight)(const Piece& piece, float density);
  std::vector<PictureValue> (*dimensions)(const Piece& piece);
};

struct CalculatorEntry {
  bool heading_ends_line;
  int question_row;
  float row_limit;
  AfterResult after_result;
  Wording us;
  Wording si;
};

constexpr double kMillimetresPerMetre = 1000;

// Answers of 1 and more are gauges on the US wire calculator; below that, diameters in inches.
constexpr float kSmallestGauge = 1.0f;

constexpr std::string_view kNoInchDiameter = " A wire diameter must be more than 0 inches; please try again";
constexpr std::string_view kNoMillimetreDiameter = " A wire diameter must be more than 0 mm; please try again";
constexpr std::string_view kTooFine = " That gauge is too fine to weigh; please try again";

std::string GaugeText(float gauge) { return gauge < 0 ? " " : NumberText(gauge); }

// No logarithm for a diameter of 0 or less; a gauge past a few hundred has no diameter a
// single can hold.
std::string TakeUsWireAnswer(std::string_view answer, Piece& piece) {
  const float value = NumericValue(answer);
  float gauge = value;
  if (value < kSmallestGauge) {
    if (!(value > 0)) return std::string(kNoInchDiameter);
    piece.first = value;
    gauge = WireDiameterToGauge(value);
  } else {
    piece.first = WireGaugeToDiameter(value);
    if (!std::isfinite(piece.first) || piece.first == 0) return std::string(kTooFine);
  }
  piece.gauge_text = GaugeText(gauge);
  return {};
}

// A gauge after G (or #), in any letter case; otherwise a diameter in millimetres.
std::string TakeSiWireAnswer(std::string_view answer, Piece& piece) {
  while (answer.starts_with(' ')) answer.remove_prefix(1);
  if (answer.starts_with('G') || answer.starts_with('g') || answer.starts_with('#')) {
    const float gauge = NumericValue(answer.substr(1));
    piece.first = static_cast<float>(WireGaugeToDiameter(gauge) * kMillimetresPerInch);
    if (!std::isfinite(piece.first) || piece.first == 0) return std::string(kTooFine);
    piece.gauge_text = GaugeText(gauge);
    return {};
  }
  const float diameter = NumericValue(answer);
  if (!(diameter > 0)) return std::string(kNoMillimetreDiameter);
  piece.first = diameter;
  piece.gauge_text = GaugeText(WireDiameterToGauge(static_cast<float>(diameter / kMillimetresPerInch)));
  return {};
}

std::string TakeAsTyped(std::string_view answer, Piece& piece) {
  piece.first = NumericValue(answer);
  return {};
}

// US: the single-precision rules the printed tables were worked out with.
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

// SI: exact factors, in double precision.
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

std::vector<PictureValue> UsRoundDimensions(const Piece& piece) {
  return {piece.first, piece.first * kUsMillimetresPerInch, piece.further[0]};
}

std::vector<PictureValue> SiRoundDimensions(const Piece& piece) {
  return {piece.first, static_cast<float>(piece.first / kMillimetresPerInch), piece.further[0]};
}

std::vector<PictureValue> AsTyped(const Piece& piece) {
  return {piece.first, piece.further[0], piece.further[1]};
}

constexpr std::string_view kLengthInFeet = " Enter length in feet";
constexpr std::string_view kLengthInMetres = " Enter length in metres";

// In the order of CalculatorKind.
const std::array<CalculatorEntry, 4> kCalculators = {{
    {false, 22, 20, AfterResult::kNothing,
     {" Alloy   Gauge   Diameter      Length         Weight          Weight",
      " Enter either the Wire Gauge, Wire Diameter, or press <ENTER> to quit",
      {kLengthInFeet},
      "  \\    \\ \\   \\   #.### in #####,### Ft #####,##.## lbs#####,##.### kg        ",
      TakeUsWireAnswer, RoundPounds, WireDimensions},
     {" Alloy   Gauge   Diameter       Length         Weight          Weight",
      " Enter a Wire Diameter in mm or a Gauge as G12, or <ENTER> to quit",
      {kLengthInMetres},
      "  \\    \\ \\   \\  ##.### mm #####,##.# m #####,##.### kg #####,##.## lb     ",
      TakeSiWireAnswer, RoundKilograms, WireDimensions}},
    {true, 22, 20, AfterResult::kLineEndAndEmptyLine,
     {" Alloy    ---- Diameter ----       Length      --------- Weight --------",
      " Enter Diameter in inches or  <ENTER> to quit",
      {kLengthInFeet},
      "  \\    \\  ##.### in##,### mm#######,### Ft######,###.# lbs#####,###.# kg",
      TakeAsTyped, RoundPounds, UsRoundDimensions},
     {" Alloy    ---- Diameter ----        Length      --------- Weight --------",
      " Enter Diameter in mm or  <ENTER> to quit",
      {kLengthInMetres},
      "  \\    \\  ####.# mm ##.### in #####,##.# m ######,###.# kg #####,###.# lb",
      TakeAsTyped, RoundKilograms, SiRoundDimensions}},
    {true, 21, 20, AfterResult::kLineEnd,
     {"   Alloy         Length        Width     Thickness    --------- Weight -------",
      " Enter Length in inches or  <ENTER> to quit ",
      {" Enter Width in inches ", " Enter Thickness in inches "},
      "  \\    \\ ######,### in  ####,### in   ####.### in  ######,### Lb######,### kg",
      TakeAsTyped, SheetPounds, AsTyped},
     {"   Alloy         Length        Width     Thickness    --------- Weight -------",
      " Enter Length in mm or  <ENTER> to quit ",
      {" Enter Width in mm ", " Enter Thickness in mm "},
      "  \\    \\ ######,### mm  ####,### mm   ####.## mm ####,###.# kg####,###.# lb",
      TakeAsTyped, SheetKilograms, AsTyped}},
    // Its results stop one row higher than the others'.
    {true, 21, 19, AfterResult::kLineEndAndEmptyLine,
     {"  Alloy    Diameter   Thickness      Length      --------- Weight --------",
      " Enter Outer Diameter in inches or  <ENTER> to quit",
      {" Enter Wall Thickness in inches ", kLengthInFeet},
      "  \\     \\ ##.### in   ##.### in#######,### Ft######,###.# lbs#####,###.# kg",
      TakeAsTyped, PipePounds, AsTyped},
     {"  Alloy    Diameter   Thickness       Length      --------- Weight --------",
      " Enter Outer Diameter in mm or  <ENTER> to quit",
      {" Enter Wall Thickness in mm ", kLengthInMetres},
      "  \\     \\ ####.# mm  ###.## mm #####,##.# m ######,###.# kg #####,###.# lb",
      TakeAsTyped, PipeKilograms, AsTyped}},
}};

CalculatorDescription Described(const CalculatorEntry& entry, UnitSystem units) {
  const Wording& words = units == UnitSystem::kSi ? entry.si : entry.us;
  return {
      .heading = words.heading,
      .heading_ends_line = entry.heading_ends_line,
      .question_row = entry.question_row,
      .first_question = words.first_question,
      .further_questions = words.further_questions,
      .row_limit = entry.row_limit,
      .picture = words.picture,
      .after_result = entry.after_result,
      .take_first = words.take_first,
      .weight = words.weight,
      .dimensions = words.dimensions,
      .units = units,
      .exact_factors = false,
      .total_picture = {},
  };
}

// Every calculator in both systems, built once from the table: the four above, then the shapes.
const std::vector<CalculatorDescription>& Described(UnitSystem units) {
  static const auto build = [](UnitSystem system) {
    std::vector<CalculatorDescription> all;
    for (const CalculatorEntry& entry : kCalculators) all.push_back(Described(entry, system));
    for (CalculatorDescription& shape : ShapeCalculators(system)) all.push_back(std::move(shape));
    return all;
  };
  static const std::vector<CalculatorDescription> us = build(UnitSystem::kUs);
  static const std::vector<CalculatorDescription> si = build(UnitSystem::kSi);
  return units == UnitSystem::kSi ? si : us;
}

}  // namespace

const CalculatorDescription& Calculator(CalculatorKind kind, UnitSystem units) {
  return Described(units).at(static_cast<std::size_t>(kind));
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
void CalculateShape(CalculatorKind kind) { RunInUnits(kind); }

}  // namespace keldora
