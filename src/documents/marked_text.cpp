#include "documents/marked_text.h"

#include <algorithm>
#include <cstddef>

#include "console/screen.h"

namespace keldora {

void WriteMarkedText(std::string_view text, const std::vector<TextSpan>& marks, int mark_colour) {
  const int foreground = Console().foreground;
  std::size_t at = 0;
  for (const TextSpan& mark : marks) {
    const std::size_t begin = std::min(mark.begin, text.size());
    const std::size_t end = std::min(mark.end, text.size());
    WriteCharacters(text.substr(at, begin - std::min(at, begin)));
    SetColors(mark_colour);
    WriteCharacters(text.substr(begin, end - begin));
    SetColors(foreground);
    at = std::max(at, end);
  }
  if (at < text.size()) WriteCharacters(text.substr(at));
}

}  // namespace keldora
