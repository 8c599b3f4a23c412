#pragma once

#include "grades/alloy_table.h"
#include "grades/grades.h"

namespace keldora {

// Main-menu "J": picker, then the chosen alloy's property sheet and print offer, or the
// comparison of the alloys chosen, until the picker is ended.
void ShowAlloySheet();
// The property sheet of the alloy inside its frame, on a cleared screen; nothing is asked.
void DrawAlloySheet(const AlloyRow& alloy);
// The sheet of the grade in the units in use, on a cleared screen; nothing is asked.
void DrawGradeSheet(const Grade& grade);
// The screen frame with "Keldora - Typical Values" in its middle cell.
void DrawSheetFrame();

}  // namespace keldora
