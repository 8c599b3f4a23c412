// `keldora find`: the grades whose records meet every condition (grade_conditions.h).
#pragma once

#include <string>
#include <vector>

#include "commands/grade_conditions.h"
#include "commands/records.h"

namespace keldora {

// The words given, joined by blanks, are the conditions. Text: a table of the designations,
// the family and the values the conditions and the sort name, then how many grades match and
// how many were left out for want of a value; CSV and JSON: the matching grades' records.
// Status 0 when a grade matches, 1 when none does, 2 for a condition that cannot be read or
// names no key (the message names the keys).
int RunFind(const std::vector<std::string>& words, const std::string& sort_key, Format format);

// What is wrong, for a line on standard error: the condition and the keys there are.
std::string ProblemLine(const ConditionProblem& problem, const std::vector<std::string>& keys);

}  // namespace keldora
