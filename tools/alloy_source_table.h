// The readable source of the alloy file: a tab-separated table in UTF-8, a header row naming
// the fields in record order, then one row per alloy in file order. Lines that start with '#'
// are comments; empty lines are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "files/files.h"

namespace keldora {

struct AlloySource {
  std::vector<AlloyRow> rows;  // texts in code page 437, as written (not padded)
  std::string error;           // what is wrong with the table, with its line; empty when sound
};

// Refuses a wrong header, a row count other than `rows` (the alloy file's record count unless
// told otherwise), a text that is not code page 437 or too long for its field, a number that
// does not parse, and a 16-bit value out of range.
AlloySource ReadAlloySource(std::string_view table, std::size_t rows = kAlloyRecordCount);

// The record a row is written as: texts padded with blanks, numbers little-endian, reserved
// bytes zero.
Record EncodeAlloyRecord(const AlloyRow& row);

}  // namespace keldora
