// The texts of a grade as the comparison and the command line write them.
#pragma once

#include <string>
#include <string_view>

#include "grades/grades.h"

namespace keldora {

// A text of the table without the blanks (and code-0 fill) around it.
std::string TrimmedText(std::string_view text);

std::string DesignationOf(const Grade& grade);
// The table's UNS number, or the designations' where the table has none.
std::string UnsNumberOf(const Grade& grade);
// The condition and product form of the grade's typical values ("annealed bar", "H900 bar")
// and their source family, as its table row names them; empty where it names none.
std::string ConditionOf(const Grade& grade);
std::string SourceOf(const Grade& grade);

}  // namespace keldora
