#pragma once

#include <string>
#include <string_view>

#include "grades/alloy_table.h"
#include "grades/grades.h"

namespace keldora {

// Main-menu "J": picker, then the chosen alloy's property sheet and print offer, or the
// comparison of the alloys chosen, until the picker is ended.
void ShowAlloySheet();
// The property sheet of the alloy inside its frame, on a cleared screen; nothing is asked.
// A note goes on the free row below the composition.
void DrawAlloySheet(const AlloyRow& alloy, std::string_view note = {});
// The grade's AISI type after its UNS number and its EN number and name on row 5, where the
// US sheet of a modern grade names them.
void ShowSheetDesignations(const AlloyRow& alloy, const Designations& names);
// The free row's note for a grade opened by a comparable name; none for an identical one.
std::string SheetNote(const GradeName* comparable);
// The sheet of the grade in the units in use, on a cleared screen; nothing is asked.
void DrawGradeSheet(const Grade& grade, std::string_view note = {});
// The screen frame with "Keldora - Typical Values" in its middle cell.
void DrawSheetFrame();

}  // namespace keldora
