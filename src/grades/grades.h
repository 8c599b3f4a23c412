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

// One name of a grade in a standard, and how near the named steel is to the grade.
struct GradeName {
  std::string standard;  // "UNS", "EN", "EN name", "JIS", "GB/T 20878", "common" ...
  std::string name;      // "SUS329J3L"
  bool identical = true;
  std::string note;      // for a comparable name, how it differs ("more carbon ...")
};

// What a grade is called besides its AISI type; empty texts where the designations file has
// nothing (or is missing).
struct Designations {
  std::string uns_number;  // "S32205"
  std::string en_number;   // EN 10088 steel number, "1.4462"
  std::string en_name;     // EN 10088 steel name, "X2CrNiMoN22-5-3"
  float nitrogen = 0;      // nominal N %, for the pitting resistance; 0 when not specified
  std::vector<std::string> other_names;  // common names, "2205", "Duplex 2205"
  // Every name besides the AISI type: those of the names file, then the UNS and EN numbers,
  // the EN name, the other names and the table's common name where the file has not got them.
  std::vector<GradeName> names;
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
// The one grade whose own EN number (of the designations file) this is, even where the EN steel
// is only comparable to it (1.4462 of 2205); null when none or several have it (1.4833) and for
// an EN steel that is only a variant of ours (1.4435 beside 316L).
const Grade* GradeWithOwnEnNumber(std::string_view en_number);

// What a typed designation names: as written, then with letter case and blanks ignored, then
// hyphens too, each looser form only when the stricter one names nothing; at each step an AISI type or the table's UNS number names the first grade that carries it
// (classic before modern), and any other name a grade only when no other grade carries it too
// (1.4833 is both 309 and 309S). A standard's prefix ("UNS", "EN", "W.Nr.", "JIS", "GB/T")
// before a name is passed over when the whole text names nothing.
struct GradeLookup {
  const Grade* grade = nullptr;          // the grade named; null when none or several
  std::vector<const Grade*> candidates;  // the grades a shared name names
  const GradeName* name = nullptr;       // the name that named the grade; null for its AISI type
  bool Comparable() const { return name != nullptr && !name->identical; }
};
GradeLookup FindGrade(std::string_view typed);

// Every row of the designations file, by its Grade (the AISI type it belongs to).
struct DesignationRow {
  std::string grade;
  Designations designations;
  int line = 0;  // of the file
};

// Every row of the names file, by its Grade.
struct GradeNameRow {
  std::string grade;
  GradeName name;
};

// Builds the grade list from AlloyTable, the designations and the names: the rows whose Grade
// equals a grade's AISI type (letter case aside) give its designations and names; other rows
// are not used.
void BuildGradeList(const std::vector<DesignationRow>& designations, const std::vector<GradeNameRow>& names = {});

}  // namespace keldora
