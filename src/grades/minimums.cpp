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

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TextCell(std::string_view name, std::string_view cell, std::string& out) {
  std::string problem = Utf8ToCp437(Trimmed(cell), out);
  if (problem.empty() && out.size() > kLongestText)
    problem = "is longer than " + std::to_string(kLongestText) + " characters";
  return problem.empty() ? "" : std::string(name) + " \"" + std::string(cell) + "\" " + problem;
}

// An empty cell is a value the standard does not set: 0.
std::string NumberCell(std::string_view name, std::string_view cell, float& value) {
  cell = Trimmed(cell);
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
  std::string problem = TextCell("Grade", cells[0], row.grade);
  if (problem.empty() && row.grade.empty()) problem = "Grade is empty";
  if (problem.empty()) problem = TextCell("Standard", cells[1], row.standard);
  if (problem.empty() && row.standard.empty()) problem = "Standard is empty";
  if (problem.empty()) problem = TextCell("Condition", cells[2], row.condition);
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
  const std::string_view limit = Trimmed(cells[10]);
  if (row.hardness_hb > 0 && limit != "max" && limit != "min")
    return "HardnessLimit \"" + std::string(cells[10]) + "\" must be max or min";
  if (row.hardness_hb == 0 && !limit.empty()) return "HardnessLimit without a HardnessHb";
  row.hardness_is_minimum = limit == "min";
  return {};
}

std::optional<std::string> ReadWholeFile() {
  std::string text;
  while (!AtEndOfFile() && text.size() <= kLargestFile) text += ReadTextLine(kLargestFile + 1) + "\n";
  if (text.size() > kLargestFile) return std::nullopt;
  return text;
}

}  // namespace

MinimumTable ParseMinimums(std::string_view text) {
  MinimumTable table;
  bool header_seen = false;
  for (const auto& [number, line] : TableLines(text)) {
    std::string problem;
    if (!header_seen) {
      header_seen = true;
      if (line != kHeader) problem = "the header must be " + std::string(kHeader);
    } else {
      problem = ParseRow(line, table.rows.emplace_back());
    }
    if (!problem.empty()) {
      table.rows.clear();
      table.problem = "line " + std::to_string(number) + ": " + problem;
      return table;
    }
  }
  if (!header_seen) table.problem = "no header";
  return table;
}

void SetMinimums(std::vector<MinimumSet> rows) { g_minimums = std::move(rows); }

void LoadMinimums() {
  g_minimums.clear();
  if (FindFile(kMinimumsFileName).empty()) return;
  OpenTextFile(kMinimumsFileName, kLargestFile + 1);
  const std::optional<std::string> text = ReadWholeFile();
  MinimumTable table = text ? ParseMinimums(*text) : MinimumTable{{}, "larger than a minimums table can be"};
  if (!table.problem.empty()) FailOnContent("is damaged (" + table.problem + ")");
  CloseFile();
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
