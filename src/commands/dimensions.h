// Dimensions as the command line writes them: a number and its unit, "10mm", "0.25in", "3m",
// "10ft" (also "cm").
#pragma once

#include <optional>
#include <string_view>

namespace keldora {

// The length in inches; none for a text that is not a positive number followed by one of the
// units.
std::optional<double> DimensionInInches(std::string_view text);

// A length in inches as millimetres, and in feet as metres.
double InchesToMillimetres(double inches);
double FeetToMetres(double feet);

}  // namespace keldora
