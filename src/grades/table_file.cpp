#include "grades/table_file.h"

#include <cstdint>
#include <optional>

#include "files/files.h"

namespace keldora {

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
