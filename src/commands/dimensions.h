// Dimensions as the command line writes them: a number and its unit, "10mm", "0.25in", "3m",
// "10ft" (also "cm").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keldora {

// A length as typed, and in inches and millimetres, each worked from the unit's own system
// by the exact factors (so 10mm is 10 mm, and 1in 25.4 mm, with no round trip).
struct TypedLength {
  double number = 0;
  std::string unit;  // mm, cm, m, in or ft
  double inches = 0, millimetres = 0;
};

// A number and one of the units; none for any other text. The number may be 0, negative or
// huge: the caller says what it takes.
std::optional<TypedLength> LengthTyped(std::string_view text);

}  // namespace keldora
