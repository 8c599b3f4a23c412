#pragma once

#include <string_view>

#include "grades/alloy_table.h"
#include "grades/grades.h"

namespace keldora {

// The property sheet of CurrentAlloy in SI units, with its EN number and name, on a cleared
// screen; the print offer is the caller's.
void ShowSiSheet(std::string_view note = {});
// The same for any alloy and its designations.
void DrawSiSheet(const AlloyRow& alloy, const Designations& names, std::string_view note = {});
// The sheet's frame with its SI title in the middle cell.
void DrawSiSheetFrame();

}  // namespace keldora
