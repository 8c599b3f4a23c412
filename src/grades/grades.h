// Every grade the program knows, the classic ones of the alloy file then the modern ones of
// their own file, with the designations each is known by, and the lookup of a typed
// designation. Built at start-up, after the tables are loaded; read-only afterwards.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grades/alloy_table.h"

namespace keldora {

// What a grade is called besides its AISI type; empty texts where the designations file has
// nothing (or is missing).
struct Designations {
  std::string uns_number;  // "S32205"
  std::string en_number;   // EN 10088 steel number, "1.4462"
  std::string en_name;     // EN 10088 steel name, "X2CrNiMoN22-5-3"
  float nitrogen = 0;      // nominal N %, for the pitting resistance; 0 when not specified
  std::vector<std::string> other_names;  // common names, "2205", "Duplex 2205"
};

struct Grade {
  int row = 0;          // its row of AlloyTable: 1 to 27 classic, from FirstModernAlloy() modern
  bool modern = false;  // from the modern grades' file
  Designations designations;
};

// Classic in file order, then modern in file order. Texts are code page 437.
std::span<const Grade> Grades();
// The grade of an AlloyTable row; null for row 0 and rows past the last grade.
const Grade* GradeOfRow(int row);
const AlloyRow& AlloyOf(const Grade& grade);

// What a typed designation names. Letter case and blanks are ignored. An AISI type or UNS
// number names the first grade that carries it (classic before modern); an EN number or a
// common name (another name of the designations file, or the table's common name) names a
// grade only when no other grade carries it too (1.4833 is both 309 and 309S).
struct GradeLookup {
  const Grade* grade = nullptr;          // the grade named; null when none or several
  std::vector<const Grade*> candidates;  // the grades a shared EN number or name names
};
GradeLookup FindGrade(std::string_view typed);

// Every row of the designations file, by its Grade (the AISI type it belongs to).
struct DesignationRow {
  std::string grade;
  Designations designations;
};

// Builds the grade list from AlloyTable and the designations: the row whose Grade equals a
// grade's AISI type (letter case aside) gives its designations; other rows are not used.
void BuildGradeList(const std::vector<DesignationRow>& designations);

}  // namespace keldora
