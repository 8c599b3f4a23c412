#include "commands/screen_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/cp437.h"
#include "console/screen.h"

namespace keldora {

std::string ShownText(std::string_view text) {
  std::string shown;
  for (const char character : text) shown += Utf8Encode(Cp437ToUnicode(static_cast<std::uint8_t>(character)));
  return shown;
}

std::string FramedRowsText(int first, int last) {
  std::string text;
  std::size_t kept = 0;  // the length up to the last row that is not empty
  for (int row = first; row <= last; ++row) {
    const auto& cells = Console().image.cells[static_cast<std::size_t>(row - 1)];
    std::string characters;
    for (std::size_t column = 1; column + 1 < cells.size(); ++column) characters += static_cast<char>(cells[column].character);
    const std::size_t end = characters.find_last_not_of(std::string_view(" \0", 2));
    characters.resize(end == std::string::npos ? 0 : end + 1);
    text += ShownText(characters) + "\n";
    if (!characters.empty()) kept = text.size();
  }
  text.resize(kept);
  return text;
}

}  // namespace keldora
