#include "grades/designations_file.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "base/cp437.h"
#include "base/table_text.h"
#include "files/files.h"

namespace keldora {
namespace {

constexpr std::string_view kHeader = "Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames";
// A table of a few dozen short rows; a larger file is not one, and is not read whole.
constexpr std::size_t kLargestFile = 256 * 1024;
// Longer than any designation or name a data sheet gives.
constexpr std::size_t kLongestText = 60;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TextCell(std::string_view name, std::string_view cell, std::string& out) {
  std::string problem = Utf8ToCp437(Trimmed(cell), out);
  if (problem.empty() && out.size() > kLongestText) problem = "is longer than " + std::to_string(kLongestText) + " characters";
  return problem.empty() ? "" : std::string(name) + " \"" + std::string(cell) + "\" " + problem;
}

std::string NitrogenCell(std::string_view cell, float& value) {
  cell = Trimmed(cell);
  const auto [stop, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (cell.empty() || error != std::errc() || stop != cell.data() + cell.size() || !std::isfinite(value) ||
      value < 0 || value > 100)
    return "Nitrogen \"" + std::string(cell) + "\" is not a percentage";
  return {};
}

std::string OtherNamesCell(std::string_view cell, std::vector<std::string>& names) {
  for (const std::string_view part : Split(cell, ',')) {
    if (Trimmed(part).empty()) continue;
    std::string name;
    if (std::string problem = TextCell("OtherNames", part, name); !problem.empty()) return problem;
    names.push_back(std::move(name));
  }
  return {};
}

std::string ParseRow(std::string_view line, DesignationRow& row) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  if (cells.size() != 5 && cells.size() != 6)
    return std::to_string(cells.size()) + " cells, 5 or 6 needed";
  Designations& names = row.designations;
  std::string problem = TextCell("Grade", cells[0], row.grade);
  if (problem.empty() && row.grade.empty()) problem = "Grade is empty";
  if (problem.empty()) problem = TextCell("UnsNumber", cells[1], names.uns_number);
  if (problem.empty()) problem = TextCell("EnNumber", cells[2], names.en_number);
  if (problem.empty()) problem = TextCell("EnName", cells[3], names.en_name);
  if (problem.empty()) problem = NitrogenCell(cells[4], names.nitrogen);
  if (problem.empty() && cells.size() == 6) problem = OtherNamesCell(cells[5], names.other_names);
  return problem;
}

// The whole open file as text with LF line ends; none when it is larger than a table can be.
std::optional<std::string> ReadWholeFile() {
  std::string text;
  while (!AtEndOfFile() && text.size() <= kLargestFile) text += ReadTextLine(kLargestFile + 1) + "\n";
  if (text.size() > kLargestFile) return std::nullopt;
  return text;
}

}  // namespace

DesignationTable ParseDesignations(std::string_view text) {
  DesignationTable table;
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

std::vector<DesignationRow> LoadDesignations() {
  if (FindFile(kDesignationsFileName).empty()) return {};
  OpenTextFile(kDesignationsFileName, kLargestFile + 1);
  const std::optional<std::string> text = ReadWholeFile();
  DesignationTable table = text ? ParseDesignations(*text) : DesignationTable{{}, "larger than a designations table can be"};
  if (!table.problem.empty()) FailOnContent("is damaged (" + table.problem + ")");
  CloseFile();
  return std::move(table.rows);
}

}  // namespace keldora
