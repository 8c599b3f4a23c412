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

}  // namespace keldora
