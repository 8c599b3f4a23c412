// The framed header a printed alloy page starts with, as the screen frame's top three rows.
#pragma once

#include <string>

namespace keldora {

// Three 80-column rows, each ended by the printer channel itself: ScreenTitle centred in the
// left cell, `title` from `title_column` in the middle cell, the time of day in the right one.
// The program's own line end after the last leaves an empty line.
void PrintFrameHeader(const std::string& title, int title_column);

}  // namespace keldora
