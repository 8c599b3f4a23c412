// A piece as the command line or a cut list names it (a shape, a grade, its dimensions and
// how many), weighed by the grade's density, or the reason it cannot be.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/records.h"
#include "units/unit_system.h"

namespace keldora {

struct TypedPiece {
  std::string shape;
  std::string grade;
  std::vector<std::string> dimensions;
  std::string pieces;  // empty for one
};

struct WeighedPiece {
  std::string designation;  // UTF-8
  std::string shape;
  std::vector<Field> dimensions;  // each as given, with its unit
  std::string described;          // the dimensions as typed, "2in x 0.25in x 20ft"
  long pieces = 1;
  double pounds = 0, kilograms = 0;  // of all the pieces
};

// The weight, or the refusal (a line for standard error) with the status it ends with: 2 for
// a piece the command line gets wrong, 1 for a grade that is not there or has no density.
struct Weighing {
  std::optional<WeighedPiece> piece;
  std::string refusal;
  int status = 0;
};

// In the units given: the US calculators weigh in pounds, the SI ones in kilograms, and the
// other weight is that one by the exact factor. The grades must be loaded.
Weighing WeighTyped(const TypedPiece& typed, UnitSystem units);

// The shapes, as the help and the refusals name them.
inline constexpr const char* kWeightShapes[] = {"plate", "sheet", "bar", "wire", "pipe",
                                                "square", "hex", "flat", "tube", "angle"};
inline constexpr long kMostPieces = 1'000'000;
// Every dimension more than 0 and at most this, in metres.
inline constexpr double kLongestDimensionMetres = 10'000;

}  // namespace keldora
