// The grade names file: a tab-separated table in UTF-8 in the data folder, a header row
//   Grade  Standard  Name  Match  Note
// then one row per name; Match is "identical" or "comparable", and a comparable name's Note
// says how it differs. Lines that start with '#' are comments; empty lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grades/grades.h"

namespace keldora {

inline constexpr std::string_view kGradeNamesFileName = "grade_names.tsv";

// The rows of the table, texts in code page 437. On a fault the rows are empty and `problem`
// says what is wrong, with the line ("line 4: Match \"same\" is not identical or comparable").
struct GradeNameTable {
  std::vector<GradeNameRow> rows;
  std::string problem;
};
GradeNameTable ParseGradeNames(std::string_view text);

// The table from the data folder; none when the file is missing. A file that cannot be read,
// or is damaged, goes to the error trap (failure 13 for a damaged one).
std::vector<GradeNameRow> LoadGradeNames();

}  // namespace keldora
