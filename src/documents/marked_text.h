#pragma once

#include <string_view>
#include <vector>

#include "documents/line_match.h"

namespace keldora {

// Writes the text character by character (as PrintText does from column 1), the marked
// spans in `mark_colour` (bright white unless told) on the current background; leaves the
// colours as it found them.
void WriteMarkedText(std::string_view text, const std::vector<TextSpan>& marks, int mark_colour = 15);

}  // namespace keldora
