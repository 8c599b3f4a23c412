// A grade as CSV and JSON give it. Keys name their units: "tensile_strength_psi" in US units,
// "tensile_strength_mpa" in SI; a value or text the grade does not have is null (an empty CSV
// field).
#pragma once

#include <span>
#include <vector>

#include "grades/grades.h"
#include "commands/records.h"
#include "units/unit_system.h"

namespace keldora {

// Designations, common name, family, the condition and source of the typical values, every
// property of the comparison, the standards' minimums (the main set, then an EN set), the other
// elements, the PREN, the filler metal and the typical application.
OutputRecord GradeRecord(const Grade& grade, UnitSystem units);
// As GradeRecord, with `best`: the keys of the properties whose best value among the compared
// grades is this grade's, separated by blanks (as the comparison marks them).
std::vector<OutputRecord> ComparedRecords(std::span<const Grade* const> grades, UnitSystem units);
// What `keldora grades` lists: the designation, the UNS and EN numbers and the EN name.
OutputRecord GradeListRecord(const Grade& grade);

}  // namespace keldora
