// How a PC attribute shows on the terminal: colours as the terminal numbers them, or, on a
// terminal without colours (or with NO_COLOR set), plain text with the prompts reversed.
#pragma once

#include <cstdint>

namespace keldora {

struct ColourSupport {
  bool colours = false;  // colours are used at all
  bool sixteen = false;  // bright foregrounds are colours 8-15, not bold
};

struct CellLook {
  short foreground = -1;  // terminal colour 0-15; -1 for the terminal's own
  short background = -1;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

CellLook LookOf(std::uint8_t attribute, ColourSupport support);

}  // namespace keldora
