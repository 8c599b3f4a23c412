#include "units/quantities.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace keldora {
namespace {

// One row a quantity, in the order of the Quantity enumerators (checked below).
constexpr std::array<QuantityUnits, kQuantityCount> kUnits = {{
    {Quantity::kStress, kMegapascalsPerPsi, 5, 0, "psi", "MPa", "psi", "mpa"},
    {Quantity::kPercent, 1, 1, 0, "%", "%", "pct", "pct"},
    {Quantity::kHardness, 1, 1, 0, "HB", "HB", "hb", "hb"},
    {Quantity::kImpactEnergy, kJoulesPerFootPound, 1, 0, "ft-lb", "J", "ft_lb", "j"},
    {Quantity::kDensity, kKilogramsPerCubicMetrePerPoundPerCubicInch, 10, 0, "lb/in3", "kg/m3", "lb_per_in3",
     "kg_per_m3"},
    {Quantity::kResistivity, kMicrohmCentimetresPerOhmCircularMilPerFoot, 1, 0, "ohm-cmil/ft", "\xE6\xEA\xFA" "cm",
     "ohm_cmil_per_ft", "uohm_cm"},
    {Quantity::kTemperature, 1, 1, 0, "\xF8" "C", "\xF8" "C", "f", "c"},
    {Quantity::kModulus, kMegapascalsPerPsi * 1000, 1, 0, "10^6 psi", "GPa", "msi", "gpa"},
    {Quantity::kExpansion, kKelvinsPerDegreeFahrenheit, 0.1, 1, "10^-6/\xF8" "F", "\xE6" "m/m\xFA\xF8" "C",
     "uin_per_in_f", "um_per_m_c"},
    {Quantity::kSpecificHeat, kJoulesPerKilogramKelvinPerBtuPerPoundDegree, 10, 0, "Btu/lb\xFA\xF8" "F",
     "J/kg\xFAK", "btu_per_lb_f", "j_per_kg_k"},
    {Quantity::kConductivity, kWattsPerMetreKelvinPerBtuPerHourFootDegree, 0.1, 1, "Btu/hr\xFA" "ft\xFA\xF8" "F",
     "W/m\xFAK", "btu_per_hr_ft_f", "w_per_m_k"},
    {Quantity::kComposition, 1, 0, 2, "%", "%", "pct", "pct"},
}};

constexpr bool InEnumeratorOrder() {
  for (std::size_t i = 0; i < kUnits.size(); ++i)
    if (kUnits[i].quantity != static_cast<Quantity>(i)) return false;
  return true;
}
static_assert(InEnumeratorOrder(), "kUnits must hold one row a Quantity, in enumerator order");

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
