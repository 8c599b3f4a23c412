#include "terminal/colours.h"

#include <curses.h>

#include <array>
#include <cstddef>

namespace keldora {
namespace {

// PC colour numbers in terminal order: the two orders differ for blue/red and cyan/brown.
constexpr std::array<short, 8> kTerminalColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kLightGrey = 7;
constexpr int kFirstBright = 8;

}  // namespace

CellLook LookOf(std::uint8_t attribute, ColourSupport support) {
  const int foreground = attribute & 15;
  const int background = (attribute >> 4) & 7;
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  const bool bright = foreground >= kFirstBright;
  if (!support.colours) {
    look.reverse = background == kLightGrey;  // the prompts; text on blue stays plain
    look.bold = bright;
    return look;
  }
  look.foreground = static_cast<short>(kTerminalColour[static_cast<std::size_t>(foreground & 7)] +
                                       (support.sixteen && bright ? kFirstBright : 0));
  look.background = kTerminalColour[static_cast<std::size_t>(background)];
  look.bold = bright && !support.sixteen;
  return look;
}

}  // namespace keldora
