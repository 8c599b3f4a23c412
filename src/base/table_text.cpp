#include "base/table_text.h"

namespace keldora {

std::vector<TableLine> TableLines(std::string_view table) {
  std::vector<TableLine> lines;
  const std::vector<std::string_view> all = Split(table, '\n');
  for (std::size_t number = 1; number <= all.size(); ++number) {
    std::string_view line = all[number - 1];
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.empty() || line.starts_with('#')) continue;
    lines.push_back({number, line});
  }
  return lines;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace keldora
