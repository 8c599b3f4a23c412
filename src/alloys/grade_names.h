// The names a grade goes by and the values kept beside the alloy table: how a typed name finds
// its row, and the designations the comparison and the command line show.
#pragma once

#include <string>
#include <string_view>

#include "alloys/alloy_table.h"

namespace keldora {

// A text of the table without the blanks (and code-0 fill) around it.
std::string TrimmedText(std::string_view text);

// The row of the first grade `typed` names, letter case aside; 0 when none does. The whole
// text is the name: blanks before or after it prevent a match.
int FindGrade(std::string_view typed);

std::string UnsDesignation(const AlloyRow& alloy);
// The European steel number ("1.4404"), or "" when the grade has none.
std::string EnDesignation(const AlloyRow& alloy);
// The European steel name ("X2CrNiMo17-12-2"), or "" when the grade has none.
std::string EnName(const AlloyRow& alloy);
// The nominal nitrogen, %, where the grade's designations give it; 0 otherwise.
float Nitrogen(const AlloyRow& alloy);

}  // namespace keldora
