// The composition table's row layout, column heads and footnotes, shared by the screen and
// the printout.
#pragma once

#include <string>
#include <string_view>

#include "grades/alloy_table.h"

namespace keldora {

// Where a table line goes: picture output without the fit rule, plain texts with it.
struct TableOutput {
  void (*picture)(std::string_view);
  void (*text)(std::string_view);
  void (*line)(std::string_view);  // a plain text, then a line end
};
extern const TableOutput kScreenOutput;
extern const TableOutput kPrinterOutput;

inline constexpr std::string_view kCompositionHeads[] = {
    " Alloy    C    Mn    P    S    Si    Cr      Ni    Mo  Others",
    "         max  max   max  max  max",
};
inline constexpr std::string_view kNotesHeading = "    NOTE";
inline constexpr std::string_view kFootnotes[] = {
    "       201 & 202 - Mn shown is typical value, not max.",
    "       303       - S is 0.15 minimum, not max.",
    "       303Se     - Se is 0.15 minimum, not max.",
    "       409       - Ti 6 times C - 0.75 max.           ",
    "       420       - 0.15 C minimum, not max.    ",
    "       416Se     - 0.15 minimum, not max.       ",
};

// 80 characters "~" under the column heads.
std::string CompositionRule();
// The Others entry as the row shows it: empty when the text is empty or starts with a blank
// or a code 0, otherwise the text without its surrounding blanks.
std::string OthersText(const std::string& other_elements);
// One alloy's row, ended with a line end.
void WriteCompositionRow(const TableOutput& output, const AlloyRow& alloy);

}  // namespace keldora
