// The quantities of the alloy record and their SI forms: the exact factor from the unit the
// record holds to the SI unit, and the step a data sheet rounds the SI value to. Unit texts
// are code page 437 ("µΩ·cm" is E6 EA FA 63 6D).
#pragma once

#include <string>
#include <string_view>

namespace keldora {

enum class Quantity {
  kStress,        // psi to MPa, shown to 5 MPa (tensile, yield, endurance limit)
  kPercent,       // % (elongation, reduction of area)
  kHardness,      // Brinell number
  kImpactEnergy,  // ft-lb to J, shown to 1 J
  kDensity,       // lb/in3 to kg/m3, shown to 10 kg/m3
  kResistivity,   // ohm-circular-mil per foot to µΩ·cm, shown to 1
  kTemperature,   // the record holds degrees C already
  kModulus,       // 10^6 psi to GPa, shown to 1 GPa
  kExpansion,     // 10^-6 per degree F to 10^-6 per K (µm/m·°C), shown to 0.1
  kSpecificHeat,  // Btu/lb·°F to J/kg·K, shown to 10
  kConductivity,  // Btu/hr·ft·°F to W/m·K, shown to 0.1
  kComposition,   // % by mass, as it is
};
inline constexpr std::size_t kQuantityCount = static_cast<std::size_t>(Quantity::kComposition) + 1;

struct QuantityUnits {
  Quantity quantity;
  double factor;             // SI value = record value x factor
  double step;               // the SI value is shown as a multiple of this; 0: as it is
  int decimals;              // decimals of a shown SI value
  std::string_view us_unit;  // the unit the record holds
  std::string_view si_unit;
  std::string_view us_key;   // how the unit ends a key in CSV and JSON ("psi")
  std::string_view si_key;   // likewise in SI ("mpa")
};
const QuantityUnits& UnitsOf(Quantity quantity);

// The factors of stress, impact energy, resistivity and conductivity are the exact ones rounded
// to six or seven significant figures (6.894757293e-3 MPa per psi is given as 6.894757e-3); the
// rest are exact.
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kMegapascalsPerPsi = 6.894757e-3;
inline constexpr double kJoulesPerFootPound = 1.355818;
// The pound over the cubic inch, not its rounding 27679.9, which puts weights that end in a
// half of their last digit (0.28 lb/in3 at 85 mm is 43.97951 kg/m) on the wrong side.
inline constexpr double kKilogramsPerCubicMetrePerPoundPerCubicInch = kKilogramsPerPound / (0.0254 * 0.0254 * 0.0254);
inline constexpr double kMicrohmCentimetresPerOhmCircularMilPerFoot = 0.166243;
inline constexpr double kWattsPerMetreKelvinPerBtuPerHourFootDegree = 1.730735;
inline constexpr double kJoulesPerKilogramKelvinPerBtuPerPoundDegree = 4186.8;
inline constexpr double kKelvinsPerDegreeFahrenheit = 1.8;  // for a coefficient per degree
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kMetresPerFoot = 0.3048;

// A record value in SI, unrounded.
double ExactSi(Quantity quantity, double us_value);

// A record value in SI as a data sheet shows it: rounded to the quantity's step (halves away
// from zero), with its decimals and unit.
struct SiValue {
  double value;
  int decimals;
  std::string_view unit;
};
SiValue ToSi(Quantity quantity, double us_value);

// The shown SI value and its unit, "515 MPa", "16.3 W/m·K" (code page 437), no grouping.
std::string SiText(Quantity quantity, double us_value);

// `value` to the nearest multiple of `step`, halves away from zero; `step` 0 leaves it.
double RoundToStep(double value, double step);

}  // namespace keldora
