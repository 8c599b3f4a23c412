#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The lines of a sheet's two property columns, in the units they are shown in.
struct SheetColumns {
  std::vector<std::string> mechanical;
  std::vector<std::string> physical;
};
// A sheet in the layout of the SI sheet, which nothing overwrites: the names and EN line, the
// two columns from row 7, the composition below the mechanical column, the welding block
// below the physical one, then the application and the footer. The frame is the caller's.
// A note goes on the row left free above the application.
void DrawSheetBody(const AlloyRow& alloy, const Designations& names, const SheetColumns& columns,
                   std::string_view note = {});

}  // namespace keldora
