// The alloy tables and the designations table as the data tests read them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "alloy_source_table.h"

namespace keldora::testing::tables {

inline constexpr std::size_t kModernGradeCount = 19;

// The rows of one alloy table of the data folder; a table that does not read is a failure.
std::vector<AlloyRow> ReadTable(std::string_view file, std::size_t rows);
// alloys.tsv, then modern_alloys.tsv.
std::vector<AlloyRow> BothTables();

// One row of designations.tsv.
struct Designation {
  std::string grade, uns, en_number, en_name;
  float nitrogen = 0;
  std::string other_names;
};

std::vector<std::string> Split(std::string_view line, char separator);
// The rows of designations.tsv; a malformed row or header is a failure.
std::vector<Designation> ReadDesignations();

}  // namespace keldora::testing::tables
