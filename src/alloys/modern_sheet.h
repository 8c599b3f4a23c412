// The property sheet of a modern grade, in either units: the layout of the SI sheet, in which
// nothing overwrites anything, with the condition of the typical values on a line of its own
// and, where the grade has no typical strengths, the standard's minimums in their place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "alloys/si_sheet.h"
#include "grades/grades.h"
#include "grades/minimums.h"
#include "units/unit_system.h"

namespace keldora {

// The minimum lines of a set in the sheet's pictures, each marked "min" (or the hardness
// "max"), then the standard.
std::vector<std::string> MinimumSheetLines(const MinimumSet& set, UnitSystem units);
SheetColumns ModernSheetColumns(const Grade& grade, UnitSystem units);
// On a cleared screen, framed; nothing is asked.
// A note goes on the row left free above the application.
void DrawModernSheet(const Grade& grade, UnitSystem units, std::string_view note = {});

// Every set of specified minimums of the grade, both unit systems, as the minimums screen and
// its printout list them (code page 437).
std::vector<std::string> MinimumsListing(const Grade& grade);
// The minimums screen of the print offer's minimums key: the listing, then the space bar.
void ShowMinimumsScreen(const Grade& grade);

}  // namespace keldora
