// The families file: a tab-separated table in UTF-8 in the data folder, a header row
//   Grade  Family
// then one row per grade, the family one of kFamilies. Lines that start with '#' are
// comments; empty lines are skipped.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "grades/grades.h"

namespace keldora {

inline constexpr std::string_view kFamiliesFileName = "families.tsv";
inline constexpr std::array<std::string_view, 6> kFamilies = {
    "austenitic", "ferritic", "martensitic", "duplex", "precipitation hardening", "super-austenitic"};

struct FamilyRow {
  std::string grade;  // the AISI type, code page 437
  std::string family;
};
// On a fault the rows are empty and `problem` names the line and what is wrong with it.
struct FamilyTable {
  std::vector<FamilyRow> rows;
  std::string problem;
};
FamilyTable ParseFamilies(std::string_view text);

// Reads the table from the data folder and keeps it for FamilyOf; none when the file is
// missing. A file that cannot be read, or is damaged, goes to the error trap.
void LoadFamilies();
// Keeps the rows for FamilyOf (the loaded table, or a test's).
void SetFamilies(std::vector<FamilyRow> rows);

// The family of the grade (its row whose Grade equals the AISI type, letter case aside);
// empty when the table has none.
std::string_view FamilyOf(const Grade& grade);

}  // namespace keldora
