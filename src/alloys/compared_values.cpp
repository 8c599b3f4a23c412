#include "alloys/compared_values.h"

#include <algorithm>
#include <array>

#include "alloys/grade_names.h"
#include "picture/picture.h"

namespace keldora {
namespace {

// How a quantity is written: its picture, its unit on the screen and in a key. The pictures
// give the decimals of the property sheet's own.
struct QuantityLook {
  std::string_view picture;
  std::string_view unit;
  std::string_view key;
};

// In the order of Quantity.
constexpr std::array<QuantityLook, 13> kLooks = {{
    {"###,###", "psi", "psi"},
    {"###", "%", "pct"},
    {"###", "HB", "hb"},
    {"###", "ft-lb", "ft_lb"},
    {"#.###", "lb/in3", "lb_per_in3"},
    {"###", "ohm-cmil/ft", "ohm_cmil_per_ft"},
    {"#,###", "\xF8" "F", "f"},
    {"###.#", "10^6 psi", "msi"},
    {"##.#", "10^-6/\xF8" "F", "uin_per_in_f"},
    {"#.##", "BTU/lb/\xF8" "F", "btu_per_lb_f"},
    {"##.##", "BTU/hr/ft/\xF8" "F", "btu_per_hr_ft_f"},
    {"##.##", "%", "pct"},
    {"#.###", "%", "pct"},
}};

const QuantityLook& LookOf(Quantity quantity) { return kLooks[static_cast<std::size_t>(quantity)]; }

// Strengths, elongation, impact and fatigue: more is better. Reduction of area and hardness
// are left unmarked: which is better depends on the use.
const ComparedProperty kMechanical[] = {
    {"tensile_strength", "Tensile strength", &AlloyRow::TensileStrength, nullptr, Quantity::kStress, Best::kHighest},
    {"yield_strength", "Yield strength", &AlloyRow::YieldStrength, nullptr, Quantity::kStress, Best::kHighest},
    {"elongation", "Elongation", &AlloyRow::Elongation, nullptr, Quantity::kPercent, Best::kHighest},
    {"reduction_of_area", "Reduction of area", &AlloyRow::ReductionOfArea, nullptr, Quantity::kPercent},
    {"brinell_hardness", "Brinell hardness", &AlloyRow::BrinellHardness, nullptr, Quantity::kHardness},
    {"impact_strength", "Impact strength", &AlloyRow::ImpactStrength, nullptr, Quantity::kImpactEnergy,
     Best::kHighest},
    {"endurance_limit", "Endurance limit", &AlloyRow::EnduranceLimit, nullptr, Quantity::kStress, Best::kHighest},
};

// More conduction and less expansion are better; the rest depend on the use.
const ComparedProperty kPhysical[] = {
    {"density", "Density", &AlloyRow::Density, nullptr, Quantity::kDensity},
    {"electrical_resistivity", "Resistivity", &AlloyRow::ElectricalResistivity, nullptr, Quantity::kResistivity},
    {"service_temperature", "Service temp.", &AlloyRow::ServiceTemperature, nullptr, Quantity::kTemperature},
    {"elastic_modulus", "Elastic modulus", &AlloyRow::ElasticModulus, nullptr, Quantity::kModulus},
    {"expansion_to_200f", "Expansion 0-200\xF8" "F", &AlloyRow::ExpansionCoef200, nullptr, Quantity::kExpansion,
     Best::kLowest},
    {"expansion_to_1000f", "Expansion 0-1000\xF8" "F", &AlloyRow::ExpansionCoef1000, nullptr, Quantity::kExpansion,
     Best::kLowest},
    {"specific_heat", "Specific heat", &AlloyRow::SpecificHeat, nullptr, Quantity::kSpecificHeat},
    {"thermal_conductivity_200f", "Conductivity 200\xF8" "F", &AlloyRow::ThermalConductivity200, nullptr,
     Quantity::kConductivity, Best::kHighest},
    {"thermal_conductivity_500f", "Conductivity 500\xF8" "F", &AlloyRow::ThermalConductivity500, nullptr,
     Quantity::kConductivity, Best::kHighest},
};

const ComparedProperty kComposition[] = {
    {"nickel", "Nickel", &AlloyRow::Nickel, nullptr, Quantity::kComposition, Best::kNone, true},
    {"chromium", "Chromium", &AlloyRow::Chromium, nullptr, Quantity::kComposition, Best::kNone, true},
    {"molybdenum", "Molybdenum", &AlloyRow::Molybdenum, nullptr, Quantity::kComposition, Best::kNone, true},
    {"nitrogen", "Nitrogen", nullptr, Nitrogen, Quantity::kTrace},
    {"carbon_max", "Carbon, max", &AlloyRow::Carbon, nullptr, Quantity::kComposition, Best::kNone, true},
    {"manganese_max", "Manganese, max", &AlloyRow::Manganese, nullptr, Quantity::kComposition, Best::kNone, true},
    {"phosphorus_max", "Phosphorus, max", &AlloyRow::Phosphorus, nullptr, Quantity::kTrace, Best::kNone, true},
    {"sulfur_max", "Sulfur, max", &AlloyRow::Sulfur, nullptr, Quantity::kTrace, Best::kNone, true},
    {"silicon_max", "Silicon, max", &AlloyRow::Silicon, nullptr, Quantity::kComposition, Best::kNone, true},
};

float StoredValue(const ComparedProperty& property, const AlloyRow& alloy) {
  return property.derived != nullptr ? property.derived(alloy) : alloy.*property.value;
}

}  // namespace

std::span<const ComparedProperty> MechanicalCompared() { return kMechanical; }
std::span<const ComparedProperty> PhysicalCompared() { return kPhysical; }
std::span<const ComparedProperty> CompositionCompared() { return kComposition; }

std::optional<float> ShownValue(const ComparedProperty& property, const AlloyRow& alloy) {
  const float value = StoredValue(property, alloy);
  if (!property.zero_is_a_value && !(value > 0)) return std::nullopt;
  if (property.quantity == Quantity::kTemperature) return Fahrenheit(value);
  return value;
}

std::string ValueText(Quantity quantity, float value) {
  const std::string text = FormatWithPicture(LookOf(quantity).picture, {value});
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view UnitText(Quantity quantity) { return LookOf(quantity).unit; }
std::string_view UnitKey(Quantity quantity) { return LookOf(quantity).key; }

}  // namespace keldora
