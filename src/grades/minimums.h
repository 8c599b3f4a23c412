// The specified minimums of the grades: what a standard requires of the material it covers, read
// from a tab-separated table in UTF-8 in the data folder, a header row
//   Grade  Standard  Condition  TensileKsi  TensileMpa  TensileMaxMpa  YieldKsi  YieldMpa
//   Elongation  HardnessHb  HardnessLimit
// then one row per grade and standard. An empty cell is a value the standard does not set.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grades/grades.h"

namespace keldora {

inline constexpr std::string_view kMinimumsFileName = "minimums.tsv";

// One standard's requirements for one grade; 0 where the standard sets nothing. An ASTM
// standard states its values in both systems, which are not exact equivalents; an EN standard
// only in MPa.
struct MinimumSet {
  std::string grade;      // the AisiType it belongs to
  std::string standard;   // "ASTM A240", "EN 10088-2 1.4462" (code page 437)
  std::string condition;  // "annealed plate, sheet, strip"
  float tensile_ksi = 0, tensile_mpa = 0, tensile_max_mpa = 0;
  float yield_ksi = 0, yield_mpa = 0;
  float elongation = 0;
  float hardness_hb = 0;
  bool hardness_is_minimum = false;  // aged grades: a hardness the standard requires at least
};

// The rows of the table. On a fault the rows are empty and `problem` says what is wrong, with
// the line ("line 40: TensileKsi \"x\" is not a number").
struct MinimumTable {
  std::vector<MinimumSet> rows;
  std::string problem;
};
MinimumTable ParseMinimums(std::string_view text);

// Reads the table from the data folder for the grades to use; none when the file is missing.
// A file that cannot be read, or is damaged, goes to the error trap (failure 13 when damaged).
void LoadMinimums();
// Sets the table directly (tests, and the load above).
void SetMinimums(std::vector<MinimumSet> rows);

// The grade's sets in table order (the ASTM set first where the table gives one).
std::vector<const MinimumSet*> MinimumsOf(const Grade& grade);
// The first of them, which the comparison and the sheets show; null when there is none.
const MinimumSet* MainMinimums(const Grade& grade);

// A minimum's stress in psi: the ksi value the standard gives, or its MPa value converted
// exactly (1 MPa = 145.0377 psi) where it gives only MPa; 0 where it gives neither.
double MinimumPsi(float ksi, float mpa);
// In MPa: the standard's own MPa value, or its ksi value converted exactly.
double MinimumMpa(float ksi, float mpa);

}  // namespace keldora
