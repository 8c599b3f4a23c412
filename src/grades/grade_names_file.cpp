#include "grades/grade_names_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>

#include "base/cp437.h"
#include "base/table_text.h"
#include "files/files.h"
#include "grades/table_file.h"

namespace keldora {
namespace {

constexpr std::string_view kHeader = "Grade\tStandard\tName\tMatch\tNote";
// A few hundred short rows; a larger file is not such a table, and is not read whole.
constexpr std::size_t kLargestFile = 256 * 1024;
// Longer than any designation a standard gives; a note is one sentence.
constexpr std::size_t kLongestName = 60;
constexpr std::size_t kLongestNote = 120;

// Every cell but the note must hold a name.
std::string NameCell(std::string_view column, std::string_view cell, std::size_t longest, std::string& out) {
  const std::string problem = TextCell(column, cell, longest, out);
  if (problem.empty() && out.empty() && column != "Note") return std::string(column) + " \"" + std::string(cell) + "\" is empty";
  return problem;
}

std::string MatchCell(std::string_view cell, bool& identical) {
  cell = TrimmedCell(cell);
  identical = cell == "identical";
  if (identical || cell == "comparable") return {};
  return "Match \"" + std::string(cell) + "\" is not identical or comparable";
}

std::string ParseRow(std::string_view line, GradeNameRow& row) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  if (cells.size() != 4 && cells.size() != 5) return std::to_string(cells.size()) + " cells, 4 or 5 needed";
  GradeName& name = row.name;
  std::string problem = NameCell("Grade", cells[0], kLongestName, row.grade);
  if (problem.empty()) problem = NameCell("Standard", cells[1], kLongestName, name.standard);
  if (problem.empty()) problem = NameCell("Name", cells[2], kLongestName, name.name);
  if (problem.empty()) problem = MatchCell(cells[3], name.identical);
  if (problem.empty() && cells.size() == 5) problem = NameCell("Note", cells[4], kLongestNote, name.note);
  if (problem.empty() && !name.identical && name.note.empty()) problem = "a comparable name needs a Note";
  return problem;
}

}  // namespace

GradeNameTable ParseGradeNames(std::string_view text) {
  GradeNameTable table;
  const auto parse_row = [](std::string_view line, std::size_t, GradeNameRow& row) { return ParseRow(line, row); };
  table.problem = ParseTableRows(text, kHeader, table.rows, parse_row);
  return table;
}

std::vector<GradeNameRow> LoadGradeNames() {
  GradeNameTable table;
  LoadTableFile(kGradeNamesFileName, kLargestFile, "names", [&table](std::string_view text) {
    table = ParseGradeNames(text);
    return table.problem;
  });
  return std::move(table.rows);
}

}  // namespace keldora
