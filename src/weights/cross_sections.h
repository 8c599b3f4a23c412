// The cross-sections of the shapes sold by size, in the square of the unit of their sides.
#pragma once

namespace keldora {

double RoundSection(double diameter);
double SquareSection(double side);
// A hexagon of this width across its flats.
double HexSection(double across_flats);
double FlatSection(double width, double thickness);
// A ring of this outside diameter and wall.
double PipeSection(double outside, double wall);
// A square or rectangular tube with the rounded corners of a cold-formed tube: the outer radius
// 2, 2.5 or 3 times the wall for a wall up to 6 mm, up to 10 mm and thicker (the middle of the
// ranges EN 10219-2 allows), the inner radius the outer less the wall. `millimetres_per_unit`
// tells the wall's unit: 1 for millimetres, 25.4 for inches.
double TubeSection(double width, double height, double wall, double millimetres_per_unit);
// An angle with square corners (no root or toe radius): both legs' full length, the corner once.
double AngleSection(double leg, double other_leg, double thickness);

// Density in pounds per cubic inch as kilograms per cubic metre, by the exact factors.
double KilogramsPerCubicMetre(double pounds_per_cubic_inch);

}  // namespace keldora
