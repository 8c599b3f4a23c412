// Two to four alloys side by side: one column an alloy, one line a property, the best value of
// a line marked where higher (or lower) is plainly better. The screen, its printout and the
// command line's text all lay out these lines, so none of them can show other values.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "grades/alloy_table.h"
#include "grades/compared_values.h"
#include "grades/grades.h"
#include "units/unit_system.h"

namespace keldora {

inline constexpr int kFewestCompared = 2;
inline constexpr int kMostCompared = 4;

// Columns of the screen, 1-based: the property's name, its unit, then one column per alloy
// whose last cell holds the best-value mark where it is written out.
inline constexpr int kNameColumn = 3;
inline constexpr int kNameWidth = 18;
inline constexpr int kUnitColumn = 22;
inline constexpr int kUnitWidth = 12;
inline constexpr int kFirstAlloyColumn = 36;
inline constexpr int kAlloyColumnWidth = 11;
inline constexpr int kValueWidth = kAlloyColumnWidth - 1;
// The inside of the screen frame, columns 2 to 79: what a line's text covers.
inline constexpr int kLineStartColumn = 2;
inline constexpr int kLineWidth = 78;

struct ComparedCell {
  std::string text;  // code page 437, at most kValueWidth characters
  bool best = false;
};

enum class LineKind {
  kHeading,   // a section's title in the name column and the designations above the values
  kNames,     // a designation of each alloy (UNS, EN)
  kProperty,  // a value of each alloy
  kNote,      // a text across the line, from the name column: what the values above are
  kEmpty,
};

struct ComparisonLine {
  LineKind kind = LineKind::kEmpty;
  std::string name;
  std::string unit;
  std::vector<ComparedCell> cells;  // one per alloy, in the order they were chosen
};

// Rows 4 to 23 of a screen: the first page holds the mechanical properties, typical and the
// standards' minimums, with notes on their condition and standard; the second the physical
// properties; the third the chemical composition and the pitting resistance.
inline constexpr int kComparisonPages = 3;
inline constexpr int kComparisonRows = 20;
inline constexpr int kFirstComparisonRow = 4;
using ComparisonPage = std::vector<ComparisonLine>;
std::array<ComparisonPage, kComparisonPages> ComparisonPages(std::span<const Grade* const> grades, UnitSystem units);

// The line as the inside of the frame shows it, kLineWidth characters; with `marks`, each best
// value is followed by "*" (on paper and in plain text, where bright white does not show).
std::string LineText(const ComparisonLine& line, bool marks);
// Which of the grades have the best value of the property, as the comparison marks it: none
// where fewer than two have a value, where one has none, or where all are alike.
std::vector<bool> BestOf(const ComparedProperty& property, std::span<const Grade* const> grades, UnitSystem units);
// The first screen column of alloy `index` (from 0).
int AlloyColumn(int index);
// The note that explains the mark, where the marks are written out.
inline constexpr const char* kBestMarkNote = "* the best value of its line, where every grade has one";

}  // namespace keldora
