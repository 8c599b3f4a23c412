// The last screen as text, for the terminal's normal screen once curses has let it go, so
// that the farewell page (or the error trap's message) stays in sight above the shell prompt.
#pragma once

#include <string>

#include "devices/devices.h"
#include "terminal/colours.h"

namespace keldora {

// What leaves the image on the normal screen of a window of `window_columns` by `window_lines`:
// the rows above the image's cursor, and its row up to the cursor, each where the running
// screen had it (centred in a larger window), with their colours as the terminal's own
// sequences; the terminal's cursor is left where the image has it, so the shell's prompt comes
// there and nothing scrolls after it. The shell's earlier lines go up into the scrollback only
// as far as the page needs their rows. Rows below the cursor are left out: the shell writes
// there next. In a window smaller than the screen the rows are cut to its width and each
// ended with a line end. `unicode` as for the display.
std::string ScreenAsText(const ScreenImage& image, ColourSupport colours, bool unicode, int window_columns,
                         int window_lines);

}  // namespace keldora
