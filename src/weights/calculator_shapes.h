// The calculators of the shapes sold by size: pipe by size and schedule, square, hexagonal and
// flat bar, square and rectangular tube, angle, sheet by gauge.
#pragma once

#include <vector>

#include "units/unit_system.h"
#include "weights/calculator_description.h"

namespace keldora {

// In the order of CalculatorKind, from kPipeBySchedule on.
std::vector<CalculatorDescription> ShapeCalculators(UnitSystem units);

}  // namespace keldora
