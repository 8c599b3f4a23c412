// The last screen as text, for the terminal's normal screen once curses has let it go, so
// that the farewell page (or the error trap's message) stays in sight above the shell prompt.
#pragma once

#include <string>

#include "devices/devices.h"
#include "terminal/colours.h"

namespace keldora {

// The image's rows, each cut to `width` columns, with their colours as the terminal's own
// sequences, and each followed by plain colours and a line end. `unicode` as for the display.
std::string ScreenAsText(const ScreenImage& image, ColourSupport colours, bool unicode, int width);

}  // namespace keldora
