#include "units/quantities.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace keldora {
namespace {

// In the order of the Quantity enumerators.
const std::array<QuantityUnits, 12> kUnits = {{
    {kMegapascalsPerPsi, 5, 0, "psi", "MPa"},
    {1, 1, 0, "%", "%"},
    {1, 1, 0, "HB", "HB"},
    {kJoulesPerFootPound, 1, 0, "ft-lb", "J"},
    {kKilogramsPerCubicMetrePerPoundPerCubicInch, 10, 0, "lb/in3", "kg/m3"},
    {kMicrohmCentimetresPerOhmCircularMilPerFoot, 1, 0, "ohm-cmil/ft", "\xE6\xEA\xFA" "cm"},
    {1, 1, 0, "\xF8" "C", "\xF8" "C"},
    {kMegapascalsPerPsi * 1000, 1, 0, "10^6 psi", "GPa"},
    {kKelvinsPerDegreeFahrenheit, 0.1, 1, "10^-6/\xF8" "F", "\xE6" "m/m\xFA\xF8" "C"},
    {kJoulesPerKilogramKelvinPerBtuPerPoundDegree, 10, 0, "Btu/lb\xFA\xF8" "F", "J/kg\xFAK"},
    {kWattsPerMetreKelvinPerBtuPerHourFootDegree, 0.1, 1, "Btu/hr\xFA" "ft\xFA\xF8" "F", "W/m\xFAK"},
    {1, 0, 2, "%", "%"},
}};

}  // namespace

const QuantityUnits& UnitsOf(Quantity quantity) { return kUnits.at(static_cast<std::size_t>(quantity)); }

double ExactSi(Quantity quantity, double us_value) { return us_value * UnitsOf(quantity).factor; }

double RoundToStep(double value, double step) {
  if (step <= 0) return value;
  return std::round(value / step) * step;
}

SiValue ToSi(Quantity quantity, double us_value) {
  const QuantityUnits& units = UnitsOf(quantity);
  return {RoundToStep(ExactSi(quantity, us_value), units.step), units.decimals, units.si_unit};
}

std::string SiText(Quantity quantity, double us_value) {
  const SiValue si = ToSi(quantity, us_value);
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", si.decimals, si.value);
  return std::string(digits) + " " + std::string(si.unit);
}

}  // namespace keldora
