#include "terminal/page_text.h"

#include <curses.h>

#include <algorithm>
#include <optional>

#include "base/cp437.h"
#include "terminal/capabilities.h"

// Last: its capability macros (lines, columns, ...) would clash with names above.
#include <term.h>

namespace keldora {
namespace {

std::string LookSequence(const CellLook& look) {
  std::string sequence = Capability("sgr0");
  if (look.bold) sequence += Capability("bold");
  if (look.reverse) sequence += Capability("rev");
  if (look.blink) sequence += Capability("blink");
  if (look.foreground >= 0) sequence += Capability("setaf", look.foreground);
  if (look.background >= 0) sequence += Capability("setab", look.background);
  return sequence;
}

// Without Unicode, line drawing goes through the terminal's alternate character set where it
// has one; curses' table knows the letters, or the nearest ASCII when there is none.
std::string Glyph(std::uint8_t code, bool unicode) {
  if (unicode) return Utf8Encode(Cp437ToUnicode(code));
  const AsciiGlyph glyph = Cp437ToAscii(code);
  if (glyph.line_drawing == 0) return std::string(1, glyph.ascii);
  const chtype mapped = NCURSES_ACS(glyph.line_drawing);
  const std::string character(1, static_cast<char>(mapped & A_CHARTEXT));
  if ((mapped & A_ALTCHARSET) == 0) return character;
  return Capability("smacs") + character + Capability("rmacs");
}

}  // namespace

std::string ScreenAsText(const ScreenImage& image, ColourSupport colours, bool unicode, int width) {
  const int shown = std::clamp(width, 0, kScreenColumns);
  // A terminal that wraps as soon as its last column is written needs no line end after it.
  const bool wraps_at_once = shown == width && tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  const std::string plain = Capability("sgr0");
  std::string text;
  for (const auto& row : image.cells) {
    std::optional<CellLook> current;
    for (int column = 0; column < shown; ++column) {
      const Cell& cell = row[static_cast<std::size_t>(column)];
      const CellLook look = LookOf(cell.attribute, colours);
      if (look != current) text += LookSequence(look);
      current = look;
      text += Glyph(cell.character, unicode);
    }
    text += plain;
    if (!wraps_at_once) text += "\r\n";
  }
  return text;
}

}  // namespace keldora
