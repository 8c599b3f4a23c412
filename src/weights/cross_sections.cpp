#include "weights/cross_sections.h"

#include <cmath>
#include <numbers>

#include "units/quantities.h"

namespace keldora {

double RoundSection(double diameter) { return std::numbers::pi * diameter * diameter / 4; }
double SquareSection(double side) { return side * side; }
double HexSection(double across_flats) { return std::numbers::sqrt3 / 2 * across_flats * across_flats; }
double FlatSection(double width, double thickness) { return width * thickness; }
double PipeSection(double outside, double wall) { return std::numbers::pi * wall * (outside - wall); }

double TubeSection(double width, double height, double wall, double millimetres_per_unit) {
  const double wall_mm = wall * millimetres_per_unit;
  const double outer_radius = wall * (wall_mm <= 6 ? 2 : wall_mm <= 10 ? 2.5 : 3);
  const double inner_radius = outer_radius - wall;
  const double corners = (4 - std::numbers::pi) * (outer_radius * outer_radius - inner_radius * inner_radius);
  return 2 * wall * (width + height - 2 * wall) - corners;
}

double AngleSection(double leg, double other_leg, double thickness) {
  return thickness * (leg + other_leg - thickness);
}

double KilogramsPerCubicMetre(double pounds_per_cubic_inch) {
  const double metres_per_inch = kMillimetresPerInch / 1000;
  return pounds_per_cubic_inch * kKilogramsPerPound / (metres_per_inch * metres_per_inch * metres_per_inch);
}

}  // namespace keldora
