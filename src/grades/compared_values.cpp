#include "grades/compared_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "grades/minimums.h"
#include "picture/picture.h"

namespace keldora {
namespace {

// Strengths, elongation, impact and fatigue: more is better. Reduction of area and hardness
// are left unmarked: which is better depends on the use.
const ComparedProperty kMechanical[] = {
    {"tensile_strength", "Tensile strength", &AlloyRow::TensileStrength, nullptr, Quantity::kStress, "###,###",
     Best::kHighest},
    {"yield_strength", "Yield strength", &AlloyRow::YieldStrength, nullptr, Quantity::kStress, "###,###",
     Best::kHighest},
    {"elongation", "Elongation", &AlloyRow::Elongation, nullptr, Quantity::kPercent, "###", Best::kHighest},
    {"reduction_of_area", "Reduction of area", &AlloyRow::ReductionOfArea, nullptr, Quantity::kPercent, "###"},
    {"brinell_hardness", "Brinell hardness", &AlloyRow::BrinellHardness, nullptr, Quantity::kHardness, "###"},
    {"impact_strength", "Impact strength", &AlloyRow::ImpactStrength, nullptr, Quantity::kImpactEnergy, "###",
     Best::kHighest},
    {"endurance_limit", "Endurance limit", &AlloyRow::EnduranceLimit, nullptr, Quantity::kStress, "###,###",
     Best::kHighest},
};

// More conduction and less expansion are better; the rest depend on the use. In SI units the
// temperatures of the columns are named as the SI sheet names them: 32-212 F is 0-100 C,
// 32-1000 F 0-540 C, 500 F 260 C.
const ComparedProperty kPhysical[] = {
    {"density", "Density", &AlloyRow::Density, nullptr, Quantity::kDensity, "#.###"},
    {"electrical_resistivity", "Resistivity", &AlloyRow::ElectricalResistivity, nullptr, Quantity::kResistivity,
     "###"},
    {"service_temperature", "Service temp.", &AlloyRow::ServiceTemperature, nullptr, Quantity::kTemperature,
     "#,###"},
    {"elastic_modulus", "Elastic modulus", &AlloyRow::ElasticModulus, nullptr, Quantity::kModulus, "###.#"},
    {"expansion_to_200f", "Expansion 0-200\xF8" "F", &AlloyRow::ExpansionCoef200, nullptr, Quantity::kExpansion,
     "##.#", Best::kLowest, false, "Expansion 0-100\xF8" "C", "expansion_to_100c"},
    {"expansion_to_1000f", "Expansion 0-1000\xF8" "F", &AlloyRow::ExpansionCoef1000, nullptr,
     Quantity::kExpansion, "##.#", Best::kLowest, false, "Expansion 0-540\xF8" "C", "expansion_to_540c"},
    {"specific_heat", "Specific heat", &AlloyRow::SpecificHeat, nullptr, Quantity::kSpecificHeat, "#.##"},
    {"thermal_conductivity_200f", "Conductivity 200\xF8" "F", &AlloyRow::ThermalConductivity200, nullptr,
     Quantity::kConductivity, "##.##", Best::kHighest, false, "Conductivity 100\xF8" "C", "thermal_conductivity_100c"},
    {"thermal_conductivity_500f", "Conductivity 500\xF8" "F", &AlloyRow::ThermalConductivity500, nullptr,
     Quantity::kConductivity, "##.##", Best::kHighest, false, "Conductivity 260\xF8" "C", "thermal_conductivity_260c"},
};

// Phosphorus, sulfur and nitrogen with three decimals, as the sheet gives the first two.
const ComparedProperty kComposition[] = {
    {"nickel", "Nickel", &AlloyRow::Nickel, nullptr, Quantity::kComposition, "##.##", Best::kNone, true},
    {"chromium", "Chromium", &AlloyRow::Chromium, nullptr, Quantity::kComposition, "##.##", Best::kNone, true},
    {"molybdenum", "Molybdenum", &AlloyRow::Molybdenum, nullptr, Quantity::kComposition, "##.##", Best::kNone, true},
    {"nitrogen", "Nitrogen", nullptr, NominalNitrogen, Quantity::kComposition, "#.###"},
    {"carbon_max", "Carbon, max", &AlloyRow::Carbon, nullptr, Quantity::kComposition, "##.##", Best::kNone, true},
    {"manganese_max", "Manganese, max", &AlloyRow::Manganese, nullptr, Quantity::kComposition, "##.##", Best::kNone,
     true},
    {"phosphorus_max", "Phosphorus, max", &AlloyRow::Phosphorus, nullptr, Quantity::kComposition, "#.###",
     Best::kNone, true},
    {"sulfur_max", "Sulfur, max", &AlloyRow::Sulfur, nullptr, Quantity::kComposition, "#.###", Best::kNone, true},
    {"silicon_max", "Silicon, max", &AlloyRow::Silicon, nullptr, Quantity::kComposition, "##.##", Best::kNone, true},
};

float MainValue(const Grade& grade, float MinimumSet::*field) {
  const MinimumSet* set = MainMinimums(grade);
  return set == nullptr ? 0 : set->*field;
}
float TensileMinPsi(const Grade& grade) {
  const MinimumSet* set = MainMinimums(grade);
  return set == nullptr ? 0 : static_cast<float>(MinimumPsi(set->tensile_ksi, set->tensile_mpa));
}
float TensileMinMpa(const Grade& grade) {
  const MinimumSet* set = MainMinimums(grade);
  return set == nullptr ? 0 : static_cast<float>(MinimumMpa(set->tensile_ksi, set->tensile_mpa));
}
float YieldMinPsi(const Grade& grade) {
  const MinimumSet* set = MainMinimums(grade);
  return set == nullptr ? 0 : static_cast<float>(MinimumPsi(set->yield_ksi, set->yield_mpa));
}
float YieldMinMpa(const Grade& grade) {
  const MinimumSet* set = MainMinimums(grade);
  return set == nullptr ? 0 : static_cast<float>(MinimumMpa(set->yield_ksi, set->yield_mpa));
}
float ElongationMin(const Grade& grade) { return MainValue(grade, &MinimumSet::elongation); }
float HardnessLimit(const Grade& grade, bool minimum) {
  const MinimumSet* set = MainMinimums(grade);
  return set == nullptr || set->hardness_is_minimum != minimum ? 0 : set->hardness_hb;
}
float HardnessMax(const Grade& grade) { return HardnessLimit(grade, false); }
float HardnessMin(const Grade& grade) { return HardnessLimit(grade, true); }

// The minimums are not marked: the comparison marks what a grade offers, and a standard's
// floor is the same for every maker.
const ComparedProperty kMinimum[] = {
    {"tensile_strength_min", "Tensile, min", nullptr, TensileMinPsi, Quantity::kStress, "###,###", Best::kNone,
     false, {}, {}, TensileMinMpa},
    {"yield_strength_min", "Yield, min", nullptr, YieldMinPsi, Quantity::kStress, "###,###", Best::kNone, false, {},
     {}, YieldMinMpa},
    {"elongation_min", "Elongation, min", nullptr, ElongationMin, Quantity::kPercent, "###"},
    {"brinell_hardness_max", "Hardness, max", nullptr, HardnessMax, Quantity::kHardness, "###"},
    {"brinell_hardness_min", "Hardness, min", nullptr, HardnessMin, Quantity::kHardness, "###"},
};

// The composition cells the classic tables hold as other than a maximum, as their notes say.
struct LimitException {
  std::string_view grade;
  float AlloyRow::*column;
  std::string_view note;
};
const LimitException kLimitExceptions[] = {
    {"201", &AlloyRow::Manganese, "typ"}, {"202", &AlloyRow::Manganese, "typ"},
    {"303", &AlloyRow::Sulfur, "min"},    {"416", &AlloyRow::Sulfur, "min"},
    {"420", &AlloyRow::Carbon, "min"},
};

float StoredValue(const ComparedProperty& property, const Grade& grade) {
  return property.derived != nullptr ? property.derived(grade) : AlloyOf(grade).*property.column;
}

std::string WithoutLeadingBlanks(const std::string& text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

std::span<const ComparedProperty> MechanicalCompared() { return kMechanical; }
std::span<const ComparedProperty> PhysicalCompared() { return kPhysical; }
std::span<const ComparedProperty> CompositionCompared() { return kComposition; }
std::span<const ComparedProperty> MinimumCompared() { return kMinimum; }

float NominalNitrogen(const Grade& grade) { return grade.designations.nitrogen; }

std::optional<double> ShownValue(const ComparedProperty& property, const Grade& grade, UnitSystem units) {
  const float value = StoredValue(property, grade);
  if (!property.zero_is_a_value && !(value > 0)) return std::nullopt;
  if (units == UnitSystem::kSi && property.si_derived != nullptr) return property.si_derived(grade);
  if (units == UnitSystem::kSi) return ToSi(property.quantity, value).value;
  // The table holds degrees C; the US sheet shows them in degrees F as well.
  if (property.quantity == Quantity::kTemperature) return Fahrenheit(value);
  return value;
}

// Quantities whose SI unit is the table's own are written alike in both systems.
bool SameInBothSystems(Quantity quantity) {
  return quantity == Quantity::kPercent || quantity == Quantity::kHardness || quantity == Quantity::kComposition ||
         quantity == Quantity::kTemperature;
}

std::string ValueText(const ComparedProperty& property, double value, UnitSystem units) {
  if (units == UnitSystem::kUs || SameInBothSystems(property.quantity))
    return WithoutLeadingBlanks(FormatWithPicture(property.us_picture, {static_cast<float>(value)}));
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", UnitsOf(property.quantity).decimals, value);
  return digits;
}

std::string_view NameIn(const ComparedProperty& property, UnitSystem units) {
  return units == UnitSystem::kSi && !property.si_name.empty() ? property.si_name : property.name;
}

std::string_view KeyIn(const ComparedProperty& property, UnitSystem units) {
  return units == UnitSystem::kSi && !property.si_key.empty() ? property.si_key : property.key;
}

std::string_view UnitText(Quantity quantity, UnitSystem units) {
  if (quantity == Quantity::kTemperature && units == UnitSystem::kUs) return "\xF8" "F";
  return units == UnitSystem::kSi ? UnitsOf(quantity).si_unit : UnitsOf(quantity).us_unit;
}

float PittingResistance(const Grade& grade) {
  // One step each, in single precision, so that every medium shows the same figure.
  const AlloyRow& alloy = AlloyOf(grade);
  const float molybdenum = 3.3f * alloy.Molybdenum;
  const float nitrogen_part = 16.0f * NominalNitrogen(grade);
  const float sum = alloy.Chromium + molybdenum;
  return sum + nitrogen_part;
}

double ShownPittingResistance(const Grade& grade) {
  const double four_places = std::round(static_cast<double>(PittingResistance(grade)) * 10000);
  return std::floor((four_places + 500) / 1000) / 10;
}

bool ConductivityIsAt20C(const Grade& grade) {
  const AlloyRow& alloy = AlloyOf(grade);
  return alloy.SpareInteger == 20 && alloy.ThermalConductivity200 > 0;
}

std::string_view LimitNote(const ComparedProperty& property, const Grade& grade) {
  for (const LimitException& exception : kLimitExceptions)
    if (property.column != nullptr && property.column == exception.column && AlloyOf(grade).AisiType == exception.grade)
      return exception.note;
  return {};
}

}  // namespace keldora
