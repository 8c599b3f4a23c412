#include "commands/weight_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "grades/grade_texts.h"
#include "base/cp437.h"
#include "commands/command_run.h"
#include "commands/dimensions.h"
#include "commands/grade_data.h"
#include "units/unit_system.h"
#include "weights/calculator_description.h"
#include "weights/weight_calculators.h"
#include "weights/weight_constants.h"

namespace keldora {
namespace {

// A dimension of a shape: its key, and whether the calculator takes it in feet.
struct DimensionOf {
  const char* key;
  bool in_feet;
};

struct Shape {
  std::string_view name;
  CalculatorKind calculator;
  std::vector<DimensionOf> dimensions;  // in the order typed: the piece's first, then further
  std::string_view usage;               // the dimensions as the refusal names them
};

const Shape kShapes[] = {
    {"plate", CalculatorKind::kSheet, {{"length", false}, {"width", false}, {"thickness", false}},
     "LENGTH WIDTH THICKNESS"},
    {"bar", CalculatorKind::kRounds, {{"diameter", false}, {"length", true}}, "DIAMETER LENGTH"},
    {"wire", CalculatorKind::kWire, {{"diameter", false}, {"length", true}}, "GAUGE|DIAMETER LENGTH"},
    {"pipe", CalculatorKind::kPipe, {{"outside_diameter", false}, {"wall", false}, {"length", true}},
     "OUTSIDE-DIAMETER WALL LENGTH"},
};

constexpr double kInchesPerFootExactly = kInchesPerFoot;

struct Measured {
  std::vector<double> values;  // inches, or feet where the calculator takes feet
  std::optional<double> gauge;
};

// A number alone is a wire gauge; its diameter must be one a single can hold.
std::optional<double> Gauge(const std::string& text) {
  double gauge = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gauge, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const float diameter = WireGaugeToDiameter(static_cast<float>(gauge));
  if (!std::isfinite(diameter) || diameter == 0) return std::nullopt;
  return gauge;
}

// The typed dimensions, or a refusal naming the one that is wrong.
std::optional<Measured> Measure(const Shape& shape, const std::vector<std::string>& typed) {
  if (typed.size() != shape.dimensions.size()) {
    Complain("usage: keldora weight " + std::string(shape.name) + " GRADE " + std::string(shape.usage) +
             " (dimensions with units: 10mm, 0.25in, 3m, 10ft)");
    return std::nullopt;
  }
  Measured measured;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (i == 0 && shape.calculator == CalculatorKind::kWire && (measured.gauge = Gauge(typed[i]))) {
      measured.values.push_back(WireGaugeToDiameter(static_cast<float>(*measured.gauge)));
      continue;
    }
    const std::optional<double> inches = DimensionInInches(typed[i]);
    if (!inches) {
      Complain("'" + typed[i] + "' is not a dimension: a positive number and its unit, as 10mm, 0.25in, 3m or 10ft" +
               (shape.calculator == CalculatorKind::kWire && i == 0 ? ", or a wire gauge" : ""));
      return std::nullopt;
    }
    measured.values.push_back(shape.dimensions[i].in_feet ? *inches / kInchesPerFootExactly : *inches);
  }
  if (shape.calculator == CalculatorKind::kPipe && 2 * measured.values[1] > measured.values[0]) {
    Complain("the wall " + typed[1] + " is thicker than half the outside diameter " + typed[0]);
    return std::nullopt;
  }
  return measured;
}

// A dimension in the unit the calculator of the units takes it in: inches or feet on the US
// calculators, millimetres or metres on the SI ones.
double InCalculatorUnits(const DimensionOf& dimension, double value, UnitSystem units) {
  if (units == UnitSystem::kUs) return value;
  return dimension.in_feet ? FeetToMetres(value) : InchesToMillimetres(value);
}

Piece PieceOf(const Shape& shape, const Measured& measured, UnitSystem units) {
  Piece piece;
  piece.first = static_cast<float>(InCalculatorUnits(shape.dimensions[0], measured.values[0], units));
  for (std::size_t i = 1; i < measured.values.size(); ++i)
    piece.further[i - 1] = static_cast<float>(InCalculatorUnits(shape.dimensions[i], measured.values[i], units));
  return piece;
}

std::string TwoDecimals(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

OutputRecord PieceRecord(const Shape& shape, const Grade& grade, const Measured& measured, float pounds, float kilograms) {
  const bool si = CurrentUnits == UnitSystem::kSi;
  OutputRecord record = {{"grade", Cp437ToUtf8(DesignationOf(grade))}, {"shape", std::string(shape.name)}};
  if (shape.calculator == CalculatorKind::kWire)
    record.push_back({"gauge", measured.gauge ? FieldValue(*measured.gauge) : FieldValue()});
  for (std::size_t i = 0; i < measured.values.size(); ++i) {
    const DimensionOf& dimension = shape.dimensions[i];
    const double value = measured.values[i];
    const char* unit = dimension.in_feet ? (si ? "_m" : "_ft") : (si ? "_mm" : "_in");
    const double shown = InCalculatorUnits(dimension, value, CurrentUnits);
    record.push_back({std::string(dimension.key) + unit, ShortestDecimal(static_cast<float>(shown))});
  }
  record.push_back({"weight_lb", ShortestDecimal(pounds)});
  record.push_back({"weight_kg", ShortestDecimal(kilograms)});
  return record;
}

std::string PieceLine(const Shape& shape, const Grade& grade, const std::vector<std::string>& typed, float pounds,
                      float kilograms) {
  std::string line = Cp437ToUtf8("AISI " + DesignationOf(grade)) + " " + std::string(shape.name);
  for (std::size_t i = 0; i < typed.size(); ++i) line += (i == 0 ? " " : " x ") + typed[i];
  const std::string lb = TwoDecimals(pounds) + " lb", kg = TwoDecimals(kilograms) + " kg";
  return line + ": " + (CurrentUnits == UnitSystem::kSi ? kg + " (" + lb + ")" : lb + " (" + kg + ")") + "\n";
}

}  // namespace

int RunWeight(const std::string& shape_name, const std::string& typed_grade, const std::vector<std::string>& typed,
              Format format) {
  const auto shape = std::find_if(std::begin(kShapes), std::end(kShapes),
                                  [&shape_name](const Shape& entry) { return entry.name == shape_name; });
  if (shape == std::end(kShapes)) {
    Complain("no shape '" + shape_name + "': plate, bar, wire or pipe");
    return kWrongCommandLine;
  }
  const std::optional<Measured> measured = Measure(*shape, typed);
  if (!measured) return kWrongCommandLine;
  LoadGradesForCommand();
  const Grade& grade = NamedGrade(typed_grade);
  const float density = AlloyOf(grade).Density;
  if (!(density > 0)) FailCommand("AISI " + Cp437ToUtf8(DesignationOf(grade)) + " has no density in the alloy table");
  // The calculators of the units in use: the US ones weigh in pounds, the SI ones in kilograms.
  const CalculatorDescription& calculator = Calculator(shape->calculator, CurrentUnits);
  const PieceWeights weights = WeighPiece(calculator, PieceOf(*shape, *measured, CurrentUnits), density);
  const bool si = CurrentUnits == UnitSystem::kSi;
  const float pounds = si ? weights.other : weights.weight;
  const float kilograms = si ? weights.weight : weights.other;
  if (format == Format::kText)
    Out(PieceLine(*shape, grade, typed, pounds, kilograms));
  else
    WriteRecords({PieceRecord(*shape, grade, *measured, pounds, kilograms)}, format, true);
  return kCommandDone;
}

}  // namespace keldora
