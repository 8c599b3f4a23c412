#include "grades/designations_file.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/ascii_case.h"
#include "base/cp437.h"
#include "base/table_text.h"
#include "files/files.h"
#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "grades/table_file.h"

namespace keldora {
namespace {

constexpr std::string_view kHeader = "Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames";
// A row for every grade the alloy files may hold, at 256 bytes a row; a larger file is not
// a designations table, and is not read.
constexpr std::size_t kLargestFile = std::size_t{256} * (kAlloyRecordCount + kMostModernAlloys);
// Longer than any designation or name a data sheet gives.
constexpr std::size_t kLongestText = 60;

std::string NitrogenCell(std::string_view cell, float& value) {
  cell = TrimmedCell(cell);
  const auto [stop, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (cell.empty() || error != std::errc() || stop != cell.data() + cell.size() || !std::isfinite(value) ||
      value < 0 || value > 100)
    return "Nitrogen \"" + std::string(cell) + "\" is not a percentage";
  return {};
}

std::string OtherNamesCell(std::string_view cell, std::vector<std::string>& names) {
  for (const std::string_view part : Split(cell, ',')) {
    if (TrimmedCell(part).empty()) continue;
    std::string name;
    if (std::string problem = TextCell("OtherNames", part, kLongestText, name); !problem.empty()) return problem;
    names.push_back(std::move(name));
  }
  return {};
}

std::string ParseRow(std::string_view line, DesignationRow& row) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  if (cells.size() != 5 && cells.size() != 6)
    return std::to_string(cells.size()) + " cells, 5 or 6 needed";
  Designations& names = row.designations;
  std::string problem = TextCell("Grade", cells[0], kLongestText, row.grade);
  if (problem.empty() && row.grade.empty()) problem = "Grade is empty";
  if (problem.empty()) problem = TextCell("UnsNumber", cells[1], kLongestText, names.uns_number);
  if (problem.empty()) problem = TextCell("EnNumber", cells[2], kLongestText, names.en_number);
  if (problem.empty()) problem = TextCell("EnName", cells[3], kLongestText, names.en_name);
  if (problem.empty()) problem = NitrogenCell(cells[4], names.nitrogen);
  if (problem.empty() && cells.size() == 6) problem = OtherNamesCell(cells[5], names.other_names);
  return problem;
}

// The first row for a grade the alloy files do not hold, once the modern grades are there to
// tell: without them their rows name nothing yet.
std::string UnknownGrade(const std::vector<DesignationRow>& rows) {
  if (ModernAlloyCount == 0) return {};
  std::unordered_set<std::string> known;
  for (int row = 1; row <= LastModernAlloy(); ++row) known.insert(AsciiUpper(AlloyAt(row).AisiType));
  for (const DesignationRow& row : rows)
    if (!known.contains(AsciiUpper(row.grade)))
      return "line " + std::to_string(row.line) + ": no grade " + row.grade + " in " + std::string(kAlloyFileName) +
             " or " + std::string(kModernAlloyFileName);
  return {};
}

}  // namespace

DesignationTable ParseDesignations(std::string_view text) {
  DesignationTable table;
  std::unordered_map<std::string, int> first_lines;  // by grade, upper-cased
  const auto parse_row = [&first_lines](std::string_view line, std::size_t number, DesignationRow& row) {
    row.line = static_cast<int>(number);
    std::string problem = ParseRow(line, row);
    if (!problem.empty()) return problem;
    const auto [first, added] = first_lines.try_emplace(AsciiUpper(row.grade), row.line);
    return added ? std::string() : "a second row for " + row.grade + ", after line " + std::to_string(first->second);
  };
  table.problem = ParseTableRows(text, kHeader, table.rows, parse_row);
  return table;
}

std::vector<DesignationRow> LoadDesignations() {
  DesignationTable table;
  LoadTableFile(kDesignationsFileName, kLargestFile, "designations", [&table](std::string_view text) {
    table = ParseDesignations(text);
    if (table.problem.empty()) table.problem = UnknownGrade(table.rows);
    if (!table.problem.empty()) table.rows.clear();
    return table.problem;
  });
  return std::move(table.rows);
}

}  // namespace keldora
