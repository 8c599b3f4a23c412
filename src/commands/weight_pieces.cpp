#include "commands/weight_pieces.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include "base/ascii_case.h"
#include "base/cp437.h"
#include "commands/command_run.h"
#include "commands/dimensions.h"
#include "commands/grade_data.h"
#include "grades/grade_texts.h"
#include "units/quantities.h"
#include "weights/calculator_description.h"
#include "weights/cross_sections.h"
#include "weights/size_tables.h"
#include "weights/weight_calculators.h"

namespace keldora {
namespace {

constexpr double kLongestMillimetres = kLongestDimensionMetres * 1000;
constexpr std::string_view kUnitsHint = "a positive number and its unit, as 10mm, 0.25in, 3m or 10ft";

// A dimension in both systems.
struct Side {
  double inches = 0, millimetres = 0;
};

// What the typed dimensions come to: the cross-section's sides and the length, and the
// record's fields for them.
struct Measured {
  std::vector<Side> sides;
  Side length;
  std::vector<Field> fields;
  std::string described;
  std::string refusal;  // empty when measured
};

std::string Spoken(std::string_view key) {
  std::string words(key);
  std::replace(words.begin(), words.end(), '_', ' ');
  return words;
}

// A dimension with its unit, more than 0 and no longer than the longest.
bool TakeSide(const std::string& typed_text, std::string_view key, Measured& measured, Side& side,
              std::string_view unit_unsaid = "") {
  const std::string& text = typed_text;
  const std::optional<TypedLength> typed = LengthTyped(text + std::string(unit_unsaid));
  if (!typed) {
    measured.refusal = "'" + text + "' is not a dimension: " + std::string(kUnitsHint);
    return false;
  }
  if (!(typed->millimetres > 0) || typed->millimetres > kLongestMillimetres) {
    measured.refusal = "'" + text + "': the " + Spoken(key) + " must be more than 0 and at most 10 km (10000m or 32808ft)";
    return false;
  }
  measured.fields.push_back({std::string(key), typed->number});
  measured.fields.push_back({std::string(key) + "_unit", typed->unit});
  side = {typed->inches, typed->millimetres};
  return true;
}

bool TakeSides(const std::vector<std::string>& typed, const std::vector<std::string_view>& keys, Measured& measured) {
  for (std::size_t k = 0; k < keys.size(); ++k) {
    Side side;
    if (!TakeSide(typed[k], keys[k], measured, side)) return false;
    if (k + 1 == keys.size()) measured.length = side;
    else measured.sides.push_back(side);
  }
  return true;
}

// A table value in the unit of each system, shown in the one in use.
void TableSide(std::string_view key, Side side, UnitSystem units, Measured& measured) {
  const bool si = units == UnitSystem::kSi;
  measured.fields.push_back({std::string(key), si ? side.millimetres : side.inches});
  measured.fields.push_back({std::string(key) + "_unit", std::string(si ? "mm" : "in")});
  measured.sides.push_back(side);
}

// A wire's gauge (4/0 to 40, also 0000), or its diameter: a number with a decimal point is
// inches in US units and millimetres in SI, as the calculator of each takes it; one with a
// unit is that.
bool TakeWire(const std::string& text, UnitSystem units, Measured& measured) {
  if (text.find_first_not_of("0123456789/+-") == std::string::npos) {
    const std::optional<int> gauge = WireGaugeNamed(text);
    if (!gauge) {
      measured.refusal = "'" + text + "' is not a wire gauge: gauges run from 4/0 (also 0000) to 40";
      return false;
    }
    const float diameter = WireGaugeToDiameter(static_cast<float>(*gauge));
    const double inches = ShortestDecimal(diameter);
    measured.fields.push_back({"gauge", WireGaugeName(*gauge)});
    TableSide("diameter", {inches, ShortestDecimal(static_cast<float>(diameter * kMillimetresPerInch))}, units, measured);
    return true;
  }
  measured.fields.push_back({"gauge", FieldValue()});
  Side side;
  const bool bare = LengthTyped(text + "in") && !LengthTyped(text);
  const char* bare_unit = units == UnitSystem::kSi ? "mm" : "in";
  if (!TakeSide(text, "diameter", measured, side, bare ? bare_unit : "")) return false;
  measured.sides.push_back(side);
  return true;
}

// The plate's thickness: a dimension, or a sheet gauge (16ga).
bool TakeThickness(const std::string& text, UnitSystem units, Measured& measured) {
  std::string upper = AsciiUpper(text);
  if (upper.find("G") == std::string::npos && !upper.starts_with('#')) {
    measured.fields.push_back({"gauge", FieldValue()});
    Side side;
    if (!TakeSide(text, "thickness", measured, side)) return false;
    measured.sides.push_back(side);
    return true;
  }
  const Found<SheetGauge> found = FindSheetGauge(text);
  if (found.entry == nullptr) {
    measured.refusal = found.refusal;
    return false;
  }
  measured.fields.push_back({"gauge", std::to_string(found.entry->gauge)});
  TableSide("thickness", {found.entry->inches, found.entry->millimetres}, units, measured);
  return true;
}

bool IsSchedule(const std::string& text) {
  const std::string name = ScheduleName(text);
  return std::any_of(PipeSizes().begin(), PipeSizes().end(),
                     [&name](const PipeSize& pipe) { return pipe.schedule == name; });
}

bool TakePipeBySchedule(const std::vector<std::string>& typed, UnitSystem units, Measured& measured) {
  const Found<PipeSize> found = FindPipe(typed[0], typed[1], false);
  if (found.entry == nullptr) {
    measured.refusal = found.refusal;
    return false;
  }
  const PipeSize& pipe = *found.entry;
  measured.fields.push_back({"nps", pipe.nps});
  measured.fields.push_back({"dn", static_cast<double>(pipe.dn)});
  measured.fields.push_back({"schedule", pipe.schedule});
  TableSide("outside_diameter", {pipe.outside_in, pipe.outside_mm}, units, measured);
  TableSide("wall", {pipe.wall_in, pipe.wall_mm}, units, measured);
  Side length;
  if (!TakeSide(typed[2], "length", measured, length)) return false;
  measured.length = length;
  measured.described = "NPS " + pipe.nps + " (DN " + std::to_string(pipe.dn) + ") " + pipe.schedule + " x " + typed[2];
  return true;
}

// How a shape weighs: by a calculator's rule (the four on screen), or by its cross-section.
struct ShapeForm {
  std::string_view name;
  std::vector<std::vector<std::string_view>> forms;  // the keys of each form, by their count
  std::string_view usage;
  std::optional<CalculatorKind> calculator;
  double (*section)(const std::vector<double>& sides, bool si);
  // The sides' fault that makes no shape; empty when there is none.
  std::string (*fault)(const std::vector<double>& sides);
};

// The sides in inches, or in millimetres when `si`.
double Round(const std::vector<double>& s, bool) { return RoundSection(s[0]); }
double Square(const std::vector<double>& s, bool) { return SquareSection(s[0]); }
double Hex(const std::vector<double>& s, bool) { return HexSection(s[0]); }
double Flat(const std::vector<double>& s, bool) { return FlatSection(s[0], s[1]); }
double Pipe(const std::vector<double>& s, bool) { return PipeSection(s[0], s[1]); }
// Three sides given are a square tube, or an angle of equal legs.
double Tube(const std::vector<double>& s, bool si) {
  const double unit = si ? 1 : kMillimetresPerInch;
  return s.size() == 2 ? TubeSection(s[0], s[0], s[1], unit) : TubeSection(s[0], s[1], s[2], unit);
}
double Angle(const std::vector<double>& s, bool) {
  return s.size() == 2 ? AngleSection(s[0], s[0], s[1]) : AngleSection(s[0], s[1], s[2]);
}

std::string NoFault(const std::vector<double>&) { return {}; }
std::string PipeFault(const std::vector<double>& s) {
  return 2 * s[1] > s[0] ? "the wall is thicker than half the outside diameter" : "";
}
std::string TubeFault(const std::vector<double>& s) {
  const double smaller = s.size() == 2 ? s[0] : std::min(s[0], s[1]);
  return 2 * s.back() >= smaller ? "the wall must be less than half the smaller side" : "";
}
std::string AngleFault(const std::vector<double>& s) {
  const double shorter = s.size() == 2 ? s[0] : std::min(s[0], s[1]);
  return s.back() >= shorter ? "the thickness must be less than the shorter leg" : "";
}

const ShapeForm kForms[] = {
    {"plate", {{"length", "width", "thickness"}}, "LENGTH WIDTH THICKNESS|GAUGE", CalculatorKind::kSheet, nullptr, NoFault},
    {"sheet", {{"length", "width", "thickness"}}, "LENGTH WIDTH THICKNESS|GAUGE", CalculatorKind::kSheet, nullptr, NoFault},
    {"bar", {{"diameter", "length"}}, "DIAMETER LENGTH", CalculatorKind::kRounds, Round, NoFault},
    {"wire", {{"diameter", "length"}}, "GAUGE|DIAMETER LENGTH", CalculatorKind::kWire, Round, NoFault},
    {"pipe", {{"outside_diameter", "wall", "length"}}, "OUTSIDE-DIAMETER WALL LENGTH, or NPS SCHEDULE LENGTH",
     CalculatorKind::kPipe, Pipe, PipeFault},
    {"square", {{"side", "length"}}, "SIDE LENGTH", std::nullopt, Square, NoFault},
    {"hex", {{"across_flats", "length"}}, "ACROSS-FLATS LENGTH", std::nullopt, Hex, NoFault},
    {"flat", {{"width", "thickness", "length"}}, "WIDTH THICKNESS LENGTH", std::nullopt, Flat, NoFault},
    {"tube", {{"side", "wall", "length"}, {"width", "height", "wall", "length"}}, "[WIDTH] HEIGHT|SIDE WALL LENGTH",
     std::nullopt, Tube, TubeFault},
    {"angle", {{"leg", "thickness", "length"}, {"leg", "other_leg", "thickness", "length"}},
     "LEG [OTHER-LEG] THICKNESS LENGTH", std::nullopt, Angle, AngleFault},
};

std::string Usage(const ShapeForm& form) {
  return "usage: keldora weight " + std::string(form.name) + " GRADE " + std::string(form.usage) +
         " [--pieces N] (dimensions with units: 10mm, 0.25in, 3m, 10ft)";
}

const std::vector<std::string_view>* FormOf(const ShapeForm& form, std::size_t count) {
  for (const auto& keys : form.forms)
    if (keys.size() == count) return &keys;
  return nullptr;
}

Measured Measure(const ShapeForm& form, const std::vector<std::string>& typed, UnitSystem units, bool& by_schedule) {
  Measured measured;
  by_schedule = form.name == "pipe" && typed.size() == 3 && IsSchedule(typed[1]);
  if (by_schedule) {
    TakePipeBySchedule(typed, units, measured);
    return measured;
  }
  const std::vector<std::string_view>* keys = FormOf(form, typed.size());
  if (keys == nullptr) {
    measured.refusal = Usage(form);
    return measured;
  }
  for (std::size_t k = 0; k < typed.size(); ++k)
    measured.described += (k == 0 ? "" : " x ") + typed[k];
  if (form.name == "wire") {
    if (TakeWire(typed[0], units, measured)) TakeSides({typed[1]}, {"length"}, measured);
    return measured;
  }
  if (form.calculator == CalculatorKind::kSheet) {
    Side length, width;
    if (TakeSide(typed[0], "length", measured, length) && TakeSide(typed[1], "width", measured, width) &&
        TakeThickness(typed[2], units, measured)) {
      measured.sides.insert(measured.sides.begin(), width);  // width, thickness
      measured.length = length;
    }
    return measured;
  }
  if (!TakeSides(typed, *keys, measured)) return measured;
  std::vector<double> inches;
  for (const Side& side : measured.sides) inches.push_back(side.inches);
  measured.refusal = form.fault(inches);
  if (!measured.refusal.empty()) measured.refusal = "the " + std::string(form.name) + " " + measured.described + ": " + measured.refusal;
  return measured;
}

// A calculator's piece in its own units: inches and feet, or millimetres and metres (the
// sheet's length and width as its other sides).
Piece CalculatorPiece(CalculatorKind kind, const Measured& measured, bool si) {
  std::vector<double> values;
  for (const Side& side : measured.sides) values.push_back(si ? side.millimetres : side.inches);
  const bool long_unit = kind != CalculatorKind::kSheet;
  values.push_back(si ? measured.length.millimetres / (long_unit ? 1000 : 1)
                      : measured.length.inches / (long_unit ? 12 : 1));
  Piece piece;
  if (kind == CalculatorKind::kSheet) values = {values[2], values[0], values[1]};  // length, width, thickness
  piece.first = static_cast<float>(values[0]);
  for (std::size_t k = 1; k < values.size(); ++k) piece.further[k - 1] = static_cast<float>(values[k]);
  return piece;
}

// One piece's weight in the primary unit of the system: pounds, or kilograms.
double PieceWeight(const ShapeForm& form, const Measured& measured, float density, UnitSystem units, bool by_schedule) {
  const bool si = units == UnitSystem::kSi;
  if (form.calculator && !by_schedule)
    return Calculator(*form.calculator, units).weight(CalculatorPiece(*form.calculator, measured, si), density);
  std::vector<double> sides;
  for (const Side& side : measured.sides) sides.push_back(si ? side.millimetres : side.inches);
  const double volume = form.section(sides, si) * (si ? measured.length.millimetres : measured.length.inches);
  return si ? KilogramsPerCubicMetre(density) * volume / 1e9 : density * volume;
}

std::optional<long> Pieces(const std::string& text) {
  if (text.empty()) return 1;
  long count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 1 || count > kMostPieces) return std::nullopt;
  return count;
}

Weighing Refused(std::string refusal, int status) { return {std::nullopt, std::move(refusal), status}; }

}  // namespace

Weighing WeighTyped(const TypedPiece& typed, UnitSystem units) {
  std::string shape_name = typed.shape;
  for (char& c : shape_name) c = AsciiLower(c);
  const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                 [&shape_name](const ShapeForm& entry) { return entry.name == shape_name; });
  if (form == std::end(kForms))
    return Refused("no shape '" + typed.shape + "': plate, sheet, bar, wire, pipe, square, hex, flat, tube or angle",
                   kWrongCommandLine);
  const std::optional<long> pieces = Pieces(typed.pieces);
  if (!pieces)
    return Refused("'" + typed.pieces + "' is not a number of pieces: a whole number from 1 to 1000000",
                   kWrongCommandLine);
  bool by_schedule = false;
  const Measured measured = Measure(*form, typed.dimensions, units, by_schedule);
  if (!measured.refusal.empty()) return Refused(measured.refusal, kWrongCommandLine);
  std::string why;
  const Grade* grade = GradeNamed(typed.grade, why);
  if (grade == nullptr) return Refused(why, kCommandFailed);
  const std::string designation = Cp437ToUtf8(DesignationOf(*grade));
  const float density = AlloyOf(*grade).Density;
  if (!(density > 0)) return Refused("AISI " + designation + " has no density in the alloy table", kCommandFailed);
  // Rounded to a single, as the weight is shown; the other weight is that one by the factor.
  const double one = PieceWeight(*form, measured, density, units, by_schedule);
  const double weight = ShortestDecimal(static_cast<float>(one * static_cast<double>(*pieces)));
  if (!std::isfinite(weight) || weight < 0)
    return Refused("the " + shape_name + " " + measured.described + " is too large to weigh", kWrongCommandLine);
  const bool si = units == UnitSystem::kSi;
  WeighedPiece piece{designation, shape_name, measured.fields, measured.described, *pieces,
                     si ? weight / kKilogramsPerPound : weight, si ? weight : weight * kKilogramsPerPound};
  return {std::move(piece), {}, 0};
}

}  // namespace keldora
