// The designations file: a tab-separated table in UTF-8 in the data folder, a header row
//   Grade  UnsNumber  EnNumber  EnName  Nitrogen  OtherNames
// then one row per grade; OtherNames may be left off and holds names separated by commas.
// Lines that start with '#' are comments; empty lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grades/grades.h"

namespace keldora {

inline constexpr std::string_view kDesignationsFileName = "designations.tsv";

// The rows of the table, texts in code page 437. On a fault the rows are empty and `problem`
// says what is wrong, with the line ("line 4: Nitrogen \"x\" is not a number").
struct DesignationTable {
  std::vector<DesignationRow> rows;
  std::string problem;
};
DesignationTable ParseDesignations(std::string_view text);

// The table from the data folder; none when the file is missing. A file that cannot be read,
// or is damaged, goes to the error trap (failure 13 for a damaged one).
std::vector<DesignationRow> LoadDesignations();

}  // namespace keldora
