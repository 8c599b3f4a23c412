// Every numeric property of a grade as the comparison and the exports give it: its name, where
// its value comes from, the quantity it is (which fixes its unit in each system), how it is
// written in US units and which of two values is the better.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "grades/grades.h"
#include "units/quantities.h"
#include "units/unit_system.h"

namespace keldora {

// Which value of a line is the best one.
enum class Best { kNone, kHighest, kLowest };

struct ComparedProperty {
  std::string_view key;   // the stem of its key in CSV and JSON ("tensile_strength")
  std::string_view name;  // as the comparison names it (code page 437)
  float AlloyRow::*column;                   // the value's column, or
  float (*derived)(const Grade&) = nullptr;  // where it is kept beside the table
  Quantity quantity = Quantity::kComposition;
  std::string_view us_picture = "##.##";  // the property sheet's decimals
  Best best = Best::kNone;
  bool zero_is_a_value = false;  // a composition's 0 is a value; elsewhere 0 means not known
  std::string_view si_name = {};  // the name in SI units where it names a temperature
  std::string_view si_key = {};   // the stem of its key likewise
  // Where the SI value is not converted from the US one: a standard's own MPa value.
  float (*si_derived)(const Grade&) = nullptr;
};

std::span<const ComparedProperty> MechanicalCompared();
std::span<const ComparedProperty> PhysicalCompared();
// The specified minimums of the grade's main standard (minimums.h): tensile, yield and
// elongation minimums and the hardness limit, a maximum or (aged grades) a minimum.
std::span<const ComparedProperty> MinimumCompared();
// Nickel, chromium, molybdenum, nitrogen, then the maximums of carbon to silicon.
std::span<const ComparedProperty> CompositionCompared();

// The value in the units' system as the screens show it (SI rounded as a data sheet rounds,
// a temperature in degrees F in US units), or none when the grade has no value for it.
std::optional<double> ShownValue(const ComparedProperty& property, const Grade& grade, UnitSystem units);
// A shown value as the comparison writes it (code page 437, at most 10 characters: a cell).
std::string ValueText(const ComparedProperty& property, double value, UnitSystem units);
// The name as the comparison writes it in the units' system, and the stem of its key.
std::string_view NameIn(const ComparedProperty& property, UnitSystem units);
std::string_view KeyIn(const ComparedProperty& property, UnitSystem units);
// The unit as the comparison writes it (code page 437).
std::string_view UnitText(Quantity quantity, UnitSystem units);

// The nominal nitrogen, %, of the grade's designations; 0 where they give none.
float NominalNitrogen(const Grade& grade);
// The pitting resistance equivalent number, Cr + 3.3 Mo + 16 N (percentages), with the
// nominal nitrogen of the grade's designations (none where they give none).
float PittingResistance(const Grade& grade);
// The pitting resistance to one decimal as every medium shows it: from the sum to four
// decimals (what the inputs hold), halves rounded up, so 25.25 gives 25.3 and 35.85 35.9.
double ShownPittingResistance(const Grade& grade);
// A composition limit that is not the maximum its line names: "min" where the table holds a
// minimum (sulfur of 303 and 416, carbon of 420), "typ" a typical value (manganese of 201 and
// 202); empty otherwise.
std::string_view LimitNote(const ComparedProperty& property, const Grade& grade);
// Whether the grade's conductivity "at 200 F" (100 C) is the value at 20 C (68 F), the only
// one EN 10088-1 gives, as its row says in SpareInteger.
bool ConductivityIsAt20C(const Grade& grade);

}  // namespace keldora
