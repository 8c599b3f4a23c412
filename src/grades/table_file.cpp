#include "grades/table_file.h"

#include <cstdint>
#include <optional>

#include "base/cp437.h"
#include "files/files.h"

namespace keldora {

std::string_view TrimmedCell(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

std::string TextCell(std::string_view column, std::string_view cell, std::size_t longest, std::string& out) {
  std::string problem = Utf8ToCp437(TrimmedCell(cell), out);
  if (problem.empty() && out.size() > longest) problem = "is longer than " + std::to_string(longest) + " characters";
  return problem.empty() ? "" : std::string(column) + " \"" + std::string(cell) + "\" " + problem;
}

bool LoadTableFile(std::string_view name, std::size_t largest, std::string_view kind,
                   const std::function<std::string(std::string_view text)>& parse) {
  if (FindFile(name).empty()) return false;
  const std::optional<FileStamp> stamp = StampOfFile(name);
  OpenTextFile(name, largest + 1);
  // Refused by its size: a file cut at the read limit would read as a table with a cut row.
  bool too_large = stamp && static_cast<std::uint64_t>(stamp->size) > largest;
  std::string text;
  while (!too_large && !AtEndOfFile()) {
    text += ReadTextLine(largest + 1) + "\n";
    too_large = text.size() > largest;
  }
  const std::string problem = too_large ? "larger than a " + std::string(kind) + " table can be" : parse(text);
  if (!problem.empty()) FailOnContent("is damaged (" + problem + ")");
  CloseFile();
  return true;
}

}  // namespace keldora
