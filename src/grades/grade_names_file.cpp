#include "grades/grade_names_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>

#include "base/cp437.h"
#include "base/table_text.h"
#include "files/files.h"

namespace keldora {
namespace {

constexpr std::string_view kHeader = "Grade\tStandard\tName\tMatch\tNote";
// A few hundred short rows; a larger file is not such a table, and is not read whole.
constexpr std::size_t kLargestFile = 256 * 1024;
// Longer than any designation a standard gives; a note is one sentence.
constexpr std::size_t kLongestName = 60;
constexpr std::size_t kLongestNote = 120;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TextCell(std::string_view column, std::string_view cell, std::size_t longest, std::string& out) {
  std::string problem = Utf8ToCp437(Trimmed(cell), out);
  if (problem.empty() && out.size() > longest) problem = "is longer than " + std::to_string(longest) + " characters";
  if (problem.empty() && out.empty() && column != "Note") problem = "is empty";
  return problem.empty() ? "" : std::string(column) + " \"" + std::string(cell) + "\" " + problem;
}

std::string MatchCell(std::string_view cell, bool& identical) {
  cell = Trimmed(cell);
  identical = cell == "identical";
  if (identical || cell == "comparable") return {};
  return "Match \"" + std::string(cell) + "\" is not identical or comparable";
}

std::string ParseRow(std::string_view line, GradeNameRow& row) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  if (cells.size() != 4 && cells.size() != 5) return std::to_string(cells.size()) + " cells, 4 or 5 needed";
  GradeName& name = row.name;
  std::string problem = TextCell("Grade", cells[0], kLongestName, row.grade);
  if (problem.empty()) problem = TextCell("Standard", cells[1], kLongestName, name.standard);
  if (problem.empty()) problem = TextCell("Name", cells[2], kLongestName, name.name);
  if (problem.empty()) problem = MatchCell(cells[3], name.identical);
  if (problem.empty() && cells.size() == 5) problem = TextCell("Note", cells[4], kLongestNote, name.note);
  if (problem.empty() && !name.identical && name.note.empty()) problem = "a comparable name needs a Note";
  return problem;
}

std::optional<std::string> ReadWholeFile() {
  std::string text;
  while (!AtEndOfFile() && text.size() <= kLargestFile) text += ReadTextLine(kLargestFile + 1) + "\n";
  if (text.size() > kLargestFile) return std::nullopt;
  return text;
}

}  // namespace

GradeNameTable ParseGradeNames(std::string_view text) {
  GradeNameTable table;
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

std::vector<GradeNameRow> LoadGradeNames() {
  if (FindFile(kGradeNamesFileName).empty()) return {};
  OpenTextFile(kGradeNamesFileName, kLargestFile + 1);
  const std::optional<std::string> text = ReadWholeFile();
  GradeNameTable table = text ? ParseGradeNames(*text) : GradeNameTable{{}, "larger than a names table can be"};
  if (!table.problem.empty()) FailOnContent("is damaged (" + table.problem + ")");
  CloseFile();
  return std::move(table.rows);
}

}  // namespace keldora
