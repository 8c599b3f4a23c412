#include "grades/minimums.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "base/ascii_case.h"
#include "base/cp437.h"
#include "base/table_text.h"
#include "files/files.h"
#include "grades/table_file.h"

namespace keldora {
namespace {

constexpr std::string_view kHeader =
    "Grade\tStandard\tCondition\tTensileKsi\tTensileMpa\tTensileMaxMpa\tYieldKsi\tYieldMpa\tElongation\t"
    "HardnessHb\tHardnessLimit";
constexpr std::size_t kCells = 11;
// A table of a hundred short rows; a larger file is not one, and is not read whole.
constexpr std::size_t kLargestFile = 256 * 1024;
constexpr std::size_t kLongestText = 40;
// Above any strength (MPa), elongation or hardness a standard sets.
constexpr float kLargestValue = 10000;
// 1 MPa in psi: 1 / (0.45359237 * 9.80665 / 0.0254^2 / 1e6).
constexpr double kPsiPerMpa = 145.03773773;

std::vector<MinimumSet> g_minimums;

// An empty cell is a value the standard does not set: 0.
std::string NumberCell(std::string_view name, std::string_view cell, float& value) {
  cell = TrimmedCell(cell);
  value = 0;
  if (cell.empty()) return {};
  const auto [stop, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || stop != cell.data() + cell.size() || !std::isfinite(value) || value <= 0 ||
      value > kLargestValue)
    return std::string(name) + " \"" + std::string(cell) + "\" is not a value";
  return {};
}

std::string ParseRow(std::string_view line, MinimumSet& row) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  if (cells.size() != kCells) return std::to_string(cells.size()) + " cells, " + std::to_string(kCells) + " needed";
  std::string problem = TextCell("Grade", cells[0], kLongestText, row.grade);
  if (problem.empty() && row.grade.empty()) problem = "Grade is empty";
  if (problem.empty()) problem = TextCell("Standard", cells[1], kLongestText, row.standard);
  if (problem.empty() && row.standard.empty()) problem = "Standard is empty";
  if (problem.empty()) problem = TextCell("Condition", cells[2], kLongestText, row.condition);
  const struct {
    std::string_view name;
    float MinimumSet::*value;
  } numbers[] = {{"TensileKsi", &MinimumSet::tensile_ksi}, {"TensileMpa", &MinimumSet::tensile_mpa},
                 {"TensileMaxMpa", &MinimumSet::tensile_max_mpa}, {"YieldKsi", &MinimumSet::yield_ksi},
                 {"YieldMpa", &MinimumSet::yield_mpa}, {"Elongation", &MinimumSet::elongation},
                 {"HardnessHb", &MinimumSet::hardness_hb}};
  for (std::size_t i = 0; i < std::size(numbers) && problem.empty(); ++i)
    problem = NumberCell(numbers[i].name, cells[3 + i], row.*numbers[i].value);
  if (!problem.empty()) return problem;
  const std::string_view limit = TrimmedCell(cells[10]);
  if (row.hardness_hb > 0 && limit != "max" && limit != "min")
    return "HardnessLimit \"" + std::string(cells[10]) + "\" must be max or min";
  if (row.hardness_hb == 0 && !limit.empty()) return "HardnessLimit without a HardnessHb";
  row.hardness_is_minimum = limit == "min";
  return {};
}

}  // namespace

MinimumTable ParseMinimums(std::string_view text) {
  MinimumTable table;
  const auto parse_row = [](std::string_view line, std::size_t, MinimumSet& row) { return ParseRow(line, row); };
  table.problem = ParseTableRows(text, kHeader, table.rows, parse_row);
  return table;
}

void SetMinimums(std::vector<MinimumSet> rows) { g_minimums = std::move(rows); }

void LoadMinimums() {
  MinimumTable table;
  LoadTableFile(kMinimumsFileName, kLargestFile, "minimums", [&table](std::string_view text) {
    table = ParseMinimums(text);
    return table.problem;
  });
  g_minimums = std::move(table.rows);
}

std::vector<const MinimumSet*> MinimumsOf(const Grade& grade) {
  const std::string wanted = AsciiUpper(AlloyOf(grade).AisiType);
  std::vector<const MinimumSet*> sets;
  if (wanted.empty()) return sets;
  for (const MinimumSet& set : g_minimums)
    if (AsciiUpper(set.grade) == wanted) sets.push_back(&set);
  return sets;
}

const MinimumSet* MainMinimums(const Grade& grade) {
  const std::vector<const MinimumSet*> sets = MinimumsOf(grade);
  return sets.empty() ? nullptr : sets.front();
}

double MinimumPsi(float ksi, float mpa) {
  if (ksi > 0) return static_cast<double>(ksi) * 1000;
  return static_cast<double>(mpa) * kPsiPerMpa;
}

double MinimumMpa(float ksi, float mpa) {
  if (mpa > 0) return mpa;
  return static_cast<double>(ksi) * 1000 / kPsiPerMpa;
}

}  // namespace keldora
