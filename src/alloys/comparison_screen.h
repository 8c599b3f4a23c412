// The comparison of two to four alloys on the screen and on paper.
#pragma once

#include <vector>

#include "alloys/comparison.h"

namespace keldora {

// The alloys of the rows side by side in the units in use, a page at a time in the screen
// frame: the properties, then, after a key, the composition with the print offer; "P" prints
// the comparison, "U" shows it again in the other units. Leaves MenuChoice as the offer left it.
void ShowComparison(const std::vector<int>& rows);
// One page on a cleared screen inside the frame; nothing is asked.
void DrawComparisonPage(const ComparisonPage& page);
// The comparison on one sheet of paper: the frame's header, then both pages' lines.
void PrintComparison(const std::vector<int>& rows);

// The grades of the rows, for ComparisonPages.
std::vector<const Grade*> GradesOfRows(const std::vector<int>& rows);

}  // namespace keldora
