#pragma once

#include "grades/alloy_table.h"
#include "grades/grades.h"

namespace keldora {

// The property sheet of CurrentAlloy in SI units, with its EN number and name, on a cleared
// screen; the print offer is the caller's.
void ShowSiSheet();
// The same for any alloy and its designations.
void DrawSiSheet(const AlloyRow& alloy, const Designations& names);
// The sheet's frame with its SI title in the middle cell.
void DrawSiSheetFrame();

}  // namespace keldora
