#include "grades/families_file.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "base/ascii_case.h"
#include "base/cp437.h"
#include "base/table_text.h"
#include "files/files.h"
#include "grades/table_file.h"
#include "grades/alloy_table.h"

namespace keldora {
namespace {

constexpr std::string_view kHeader = "Grade\tFamily";
// A table of a few dozen short rows; a larger file is not one, and is not read whole.
constexpr std::size_t kLargestFile = 64 * 1024;

std::vector<FamilyRow> g_rows;

std::string ParseRow(std::string_view line, FamilyRow& row) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  if (cells.size() != 2) return std::to_string(cells.size()) + " cells, 2 needed";
  if (std::string problem = Utf8ToCp437(cells[0], row.grade); !problem.empty())
    return "Grade \"" + std::string(cells[0]) + "\" " + problem;
  if (row.grade.empty()) return "Grade is empty";
  if (std::find(kFamilies.begin(), kFamilies.end(), cells[1]) == kFamilies.end())
    return "Family \"" + std::string(cells[1]) + "\" is none of austenitic, ferritic, martensitic, duplex, "
           "precipitation hardening, super-austenitic";
  row.family = cells[1];
  return {};
}

}  // namespace

FamilyTable ParseFamilies(std::string_view text) {
  FamilyTable table;
  const auto parse_row = [](std::string_view line, std::size_t, FamilyRow& row) { return ParseRow(line, row); };
  table.problem = ParseTableRows(text, kHeader, table.rows, parse_row, "Grade, Family");
  return table;
}

void LoadFamilies() {
  FamilyTable table;
  LoadTableFile(kFamiliesFileName, kLargestFile, "families", [&table](std::string_view text) {
    table = ParseFamilies(text);
    return table.problem;
  });
  g_rows = std::move(table.rows);
}

void SetFamilies(std::vector<FamilyRow> rows) { g_rows = std::move(rows); }

std::string_view FamilyOf(const Grade& grade) {
  for (const FamilyRow& row : g_rows)
    if (SameIgnoringAsciiCase(row.grade, AlloyOf(grade).AisiType)) return row.family;
  return {};
}

}  // namespace keldora
