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
// A square or rectangular tube, with the corners a formed tube has: the outer radius twice the
// wall and the inner radius the wall, as EN 10219-2 takes them to work out its masses.
double TubeSection(double width, double height, double wall);
// An angle with square corners (no root or toe radius): both legs' full length, the corner once.
double AngleSection(double leg, double other_leg, double thickness);

// Density in pounds per cubic inch as kilograms per cubic metre, by the exact factors.
double KilogramsPerCubicMetre(double pounds_per_cubic_inch);

}  // namespace keldora
