// Each asks its first dimension, the others, the length and the number of pieces, and lists
// the pieces' weight with a total below. Weights use exact factors in both systems: pounds
// from inches and pounds per cubic inch, kilograms from millimetres and kilograms per cubic
// metre.
#include "weights/calculator_shapes.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "picture/picture.h"
#include "units/quantities.h"
#include "weights/cross_sections.h"
#include "weights/size_tables.h"

namespace keldora {
namespace {

// Size, length (in feet or metres), pieces, weight, other weight.
constexpr std::string_view kUsPicture =
    "  \\    \\ \\                    \\####,##.# ft ###,### ####,###.# lb ####,###.# kg";
constexpr std::string_view kSiPicture =
    "  \\    \\ \\                    \\####,##.# m  ###,### ####,###.# kg ####,###.# lb";
// The sheet's length and width stand in its size.
constexpr std::string_view kUsSheetPicture =
    "  \\    \\ \\                                 \\###,### ####,###.# lb ####,###.# kg";
constexpr std::string_view kSiSheetPicture =
    "  \\    \\ \\                                 \\###,### ####,###.# kg ####,###.# lb";
constexpr std::string_view kUsTotal =
    "  \\    \\ Total at #.#### lb/in3             ###,### ####,###.# lb ####,###.# kg";
constexpr std::string_view kSiTotal =
    "  \\    \\ Total at ##,### kg/m3              ###,### ####,###.# kg ####,###.# lb";
constexpr std::string_view kHeading = " Alloy   Size                     Length     Pieces     Weight        Weight";
constexpr std::string_view kSheetHeading = " Alloy   Size                                Pieces     Weight        Weight";

constexpr std::string_view kUsLength = " Enter length in feet";
constexpr std::string_view kSiLength = " Enter length in metres";
constexpr std::string_view kPieces = " Enter number of pieces";

// The number as the screens write it, without its leading blank.
std::string Shown(float value) {
  std::string text = NumberText(value);
  if (text.starts_with(' ')) text.erase(0, 1);
  return text;
}

// The dimensions the size shows: the first answer, then so many of the further ones.
std::string Sides(const Piece& piece, std::size_t further, std::string_view unit) {
  std::string text = Shown(piece.first);
  for (std::size_t k = 0; k < further; ++k) text += " x " + Shown(piece.further[k]);
  return text + " " + std::string(unit);
}

std::string TakeAsTyped(std::string_view answer, Piece& piece) {
  piece.first = NumericValue(answer);
  return {};
}

// "2 40S": the size, then the schedule after the last blank.
std::string TakePipe(std::string_view answer, Piece& piece, bool si) {
  while (answer.ends_with(' ')) answer.remove_suffix(1);
  const std::size_t blank = answer.rfind(' ');
  if (blank == std::string_view::npos) return " Give the size and the schedule, as " + std::string(si ? "50 40S" : "2 40S");
  const Found<PipeSize> found = FindPipe(answer.substr(0, blank), answer.substr(blank + 1), si);
  if (found.entry == nullptr) return " " + found.refusal;
  piece.first = static_cast<float>(si ? found.entry->outside_mm : found.entry->outside_in);
  piece.second = static_cast<float>(si ? found.entry->wall_mm : found.entry->wall_in);
  piece.size_text = (si ? "DN " + std::to_string(found.entry->dn) : "NPS " + found.entry->nps) + " " +
                    found.entry->schedule;
  return {};
}
std::string TakeUsPipe(std::string_view answer, Piece& piece) { return TakePipe(answer, piece, false); }
std::string TakeSiPipe(std::string_view answer, Piece& piece) { return TakePipe(answer, piece, true); }

std::string TakeGauge(std::string_view answer, Piece& piece, bool si) {
  const Found<SheetGauge> found = FindSheetGauge(answer);
  if (found.entry == nullptr) return " " + found.refusal;
  piece.first = static_cast<float>(si ? found.entry->millimetres : found.entry->inches);
  piece.size_text = std::to_string(found.entry->gauge) + " ga";
  return {};
}
std::string TakeUsGauge(std::string_view answer, Piece& piece) { return TakeGauge(answer, piece, false); }
std::string TakeSiGauge(std::string_view answer, Piece& piece) { return TakeGauge(answer, piece, true); }

// What a shape computes; the piece holds the first dimension, then the further answers with
// the length and the number of pieces last.
struct ShapeRule {
  double (*section)(const Piece& piece, bool si);  // in the square of the unit of the sides
  std::size_t sides;                      // further answers that are sides
  std::string (*size)(const Piece& piece, std::string_view unit);
  bool length_in_side_unit;  // the sheet's length, in inches or mm
};

double Pipe(const Piece& piece, bool) { return PipeSection(piece.first, piece.second); }
double Square(const Piece& piece, bool) { return SquareSection(piece.first); }
double Hex(const Piece& piece, bool) { return HexSection(piece.first); }
double Flat(const Piece& piece, bool) { return FlatSection(piece.first, piece.further[0]); }
// The wall in inches on the US calculator, in millimetres on the SI one.
double Tube(const Piece& piece, bool si) {
  return TubeSection(piece.first, piece.further[0], piece.further[1], si ? 1 : kMillimetresPerInch);
}
double Angle(const Piece& piece, bool) { return AngleSection(piece.first, piece.further[0], piece.further[1]); }
double Sheet(const Piece& piece, bool) { return FlatSection(piece.first, piece.further[1]); }

std::string NamedSize(const Piece& piece, std::string_view) { return piece.size_text; }
std::string OneSide(const Piece& piece, std::string_view unit) { return Sides(piece, 0, unit); }
std::string HexSize(const Piece& piece, std::string_view unit) { return Sides(piece, 0, unit) + " A/F"; }
std::string TwoSides(const Piece& piece, std::string_view unit) { return Sides(piece, 1, unit); }
std::string ThreeSides(const Piece& piece, std::string_view unit) { return Sides(piece, 2, unit); }
std::string SheetSize(const Piece& piece, std::string_view unit) {
  return piece.size_text + " " + Shown(piece.further[0]) + " x " + Shown(piece.further[1]) + " " + std::string(unit);
}

struct ShapeWords {
  std::string_view first_question;
  std::vector<std::string_view> sides;  // the further questions before the length
  std::string_view length_question;
  std::string (*take_first)(std::string_view answer, Piece& piece);
};

struct ShapeEntry {
  ShapeRule rule;
  ShapeWords us, si;
};

// In the order of CalculatorKind.
const std::array<ShapeEntry, 7> kShapes = {{
    {{Pipe, 0, NamedSize, false},
     {" Enter NPS and Schedule (as 2 40S) or  <ENTER> to quit", {}, kUsLength, TakeUsPipe},
     {" Enter DN and Schedule (as 50 40S) or  <ENTER> to quit", {}, kSiLength, TakeSiPipe}},
    {{Square, 0, OneSide, false},
     {" Enter Side in inches or  <ENTER> to quit", {}, kUsLength, TakeAsTyped},
     {" Enter Side in mm or  <ENTER> to quit", {}, kSiLength, TakeAsTyped}},
    {{Hex, 0, HexSize, false},
     {" Enter Width across Flats in inches or  <ENTER> to quit", {}, kUsLength, TakeAsTyped},
     {" Enter Width across Flats in mm or  <ENTER> to quit", {}, kSiLength, TakeAsTyped}},
    {{Flat, 1, TwoSides, false},
     {" Enter Width in inches or  <ENTER> to quit", {" Enter Thickness in inches"}, kUsLength, TakeAsTyped},
     {" Enter Width in mm or  <ENTER> to quit", {" Enter Thickness in mm"}, kSiLength, TakeAsTyped}},
    {{Tube, 2, ThreeSides, false},
     {" Enter Width in inches or  <ENTER> to quit",
      {" Enter Height in inches (the width again for square tube)", " Enter Wall Thickness in inches"}, kUsLength,
      TakeAsTyped},
     {" Enter Width in mm or  <ENTER> to quit",
      {" Enter Height in mm (the width again for square tube)", " Enter Wall Thickness in mm"}, kSiLength,
      TakeAsTyped}},
    {{Angle, 2, ThreeSides, false},
     {" Enter Leg in inches or  <ENTER> to quit", {" Enter Other Leg in inches", " Enter Thickness in inches"},
      kUsLength, TakeAsTyped},
     {" Enter Leg in mm or  <ENTER> to quit", {" Enter Other Leg in mm", " Enter Thickness in mm"}, kSiLength,
      TakeAsTyped}},
    {{Sheet, 0, SheetSize, true},
     {" Enter Gauge (3 to 30) or  <ENTER> to quit", {}, " Enter Length in inches", TakeUsGauge},
     {" Enter Gauge (3 to 30) or  <ENTER> to quit", {}, " Enter Length in mm", TakeSiGauge}},
}};

// The sheet's width is asked after its length.
std::vector<std::string_view> FurtherQuestions(const ShapeEntry& shape, const ShapeWords& words, bool si) {
  std::vector<std::string_view> questions = words.sides;
  questions.push_back(words.length_question);
  if (shape.rule.length_in_side_unit) questions.push_back(si ? " Enter Width in mm" : " Enter Width in inches");
  questions.push_back(kPieces);
  return questions;
}

constexpr double kCubicMillimetresPerCubicMetre = 1e9;

// Pounds from inches, or kilograms from millimetres; the piece's length is its own answer, the
// count its last.
template <bool kSi>
float Weigh(const ShapeRule& rule, const Piece& piece, float density, std::size_t length_answer,
            std::size_t pieces_answer) {
  const double length = piece.further[length_answer] * (rule.length_in_side_unit ? 1.0 : kSi ? 1000.0 : 12.0);
  const double volume = rule.section(piece, kSi) * length * piece.further[pieces_answer];
  if (kSi) return static_cast<float>(KilogramsPerCubicMetre(density) * volume / kCubicMillimetresPerCubicMetre);
  return static_cast<float>(density * volume);
}

// The rule of each shape behind a plain function pointer, one instance a shape and system.
template <std::size_t kShape, bool kSi>
float WeighShape(const Piece& piece, float density) {
  const ShapeEntry& shape = kShapes[kShape];
  const std::size_t length_answer = shape.rule.sides;
  const std::size_t pieces_answer = length_answer + (shape.rule.length_in_side_unit ? 2 : 1);
  return Weigh<kSi>(shape.rule, piece, density, length_answer, pieces_answer);
}

template <std::size_t kShape, bool kSi>
std::vector<PictureValue> ShapeDimensions(const Piece& piece) {
  const ShapeEntry& shape = kShapes[kShape];
  const std::size_t length_answer = shape.rule.sides;
  const std::size_t pieces_answer = length_answer + (shape.rule.length_in_side_unit ? 2 : 1);
  const std::string size = shape.rule.size(piece, shape.rule.length_in_side_unit ? (kSi ? "mm" : "in")
                                                                                  : (kSi ? "mm" : "in"));
  if (shape.rule.length_in_side_unit) return {size, piece.further[pieces_answer]};
  return {size, piece.further[length_answer], piece.further[pieces_answer]};
}

template <std::size_t kShape, bool kSi>
CalculatorDescription Describe() {
  const ShapeEntry& shape = kShapes[kShape];
  const ShapeWords& words = kSi ? shape.si : shape.us;
  const bool sheet = shape.rule.length_in_side_unit;
  return {
      .heading = sheet ? kSheetHeading : kHeading,
      .heading_ends_line = true,
      .question_row = 19,
      .first_question = words.first_question,
      .further_questions = FurtherQuestions(shape, words, kSi),
      .row_limit = 17,
      .picture = sheet ? (kSi ? kSiSheetPicture : kUsSheetPicture) : (kSi ? kSiPicture : kUsPicture),
      .after_result = AfterResult::kLineEnd,
      .take_first = words.take_first,
      .weight = WeighShape<kShape, kSi>,
      .dimensions = ShapeDimensions<kShape, kSi>,
      .units = kSi ? UnitSystem::kSi : UnitSystem::kUs,
      .exact_factors = true,
      .total_picture = kSi ? kSiTotal : kUsTotal,
  };
}

template <bool kSi, std::size_t... kShape>
std::vector<CalculatorDescription> DescribeAll(std::index_sequence<kShape...>) {
  return {Describe<kShape, kSi>()...};
}

}  // namespace

std::vector<CalculatorDescription> ShapeCalculators(UnitSystem units) {
  const auto shapes = std::make_index_sequence<kShapes.size()>();
  return units == UnitSystem::kSi ? DescribeAll<true>(shapes) : DescribeAll<false>(shapes);
}

}  // namespace keldora
