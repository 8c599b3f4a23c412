// Every numeric property of a grade as the comparison and the exports give it: its name, the
// column it comes from, the quantity it is (which fixes its unit and how it is shown) and
// which of two values is the better.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "alloys/alloy_table.h"
#include "alloys/comparison.h"

namespace keldora {

// What a column measures. The table holds strengths in psi, temperatures in degrees C and
// the rest in the units named in data/alloys.tsv.
enum class Quantity {
  kStress,        // psi
  kPercent,       // elongation, reduction of area
  kHardness,      // Brinell
  kImpactEnergy,  // ft-lb
  kDensity,       // lb/in3
  kResistivity,   // ohm-circular-mil per foot
  kTemperature,   // degrees C in the table
  kModulus,       // 10^6 psi
  kExpansion,     // 10^-6 per degree F
  kSpecificHeat,  // BTU/lb/degree F
  kConductivity,  // BTU/hr/ft/degree F
  kComposition,   // % by weight, two decimals
  kTrace,         // % by weight, three decimals (phosphorus, sulfur, nitrogen)
};

struct ComparedProperty {
  std::string_view key;   // the stem of its key in CSV and JSON ("tensile_strength")
  std::string_view name;  // as the comparison names it (code page 437)
  float AlloyRow::*value;                      // the column, or
  float (*derived)(const AlloyRow&) = nullptr;  // a value kept beside the table
  Quantity quantity = Quantity::kComposition;
  Best best = Best::kNone;
  bool zero_is_a_value = false;  // a composition's 0 is a value; elsewhere 0 means not known
};

std::span<const ComparedProperty> MechanicalCompared();
std::span<const ComparedProperty> PhysicalCompared();
// Nickel, chromium, molybdenum, nitrogen, then the maximums of carbon to silicon.
std::span<const ComparedProperty> CompositionCompared();

// The value in the unit shown, or none when the grade has no value for it.
std::optional<float> ShownValue(const ComparedProperty& property, const AlloyRow& alloy);
// A shown value as the comparison writes it (code page 437, at most kValueWidth characters).
std::string ValueText(Quantity quantity, float value);
// The unit as the comparison writes it (code page 437); "" for a number without one.
std::string_view UnitText(Quantity quantity);
// The unit as a key ends with it ("psi", "pct"); "" for a number without one.
std::string_view UnitKey(Quantity quantity);

}  // namespace keldora
