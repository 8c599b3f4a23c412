// Every name of a grade, as the cross-reference lists it on screen and on the command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grades/grades.h"

namespace keldora {

// The AISI type first, then the grade's other names in the order of the names file.
std::vector<GradeName> CrossReference(const Grade& grade);
// The standard as a reader knows it: the EN steel number is the German W.Nr. too.
std::string StandardLabel(std::string_view standard);
// "identical", or "comparable: " and the difference.
std::string MatchText(const GradeName& name);
// How a grade opened by a comparable name is marked: "UNS S31803 is comparable to 2205, not
// identical".
std::string ComparableNameText(const GradeName& name, const Grade& grade);

}  // namespace keldora
