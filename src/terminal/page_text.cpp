#include "terminal/page_text.h"

#include <curses.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/cp437.h"
#include "terminal/capabilities.h"

// Last: its capability macros (lines, columns, ...) would clash with names above.
#include <term.h>

namespace keldora {
namespace {

using CellRow = CellGrid::value_type;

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

// The first `count` cells of a row in their colours, then plain colours again.
std::string RowText(const CellRow& row, int count, ColourSupport colours, bool unicode) {
  std::optional<CellLook> current;
  std::string text;
  for (int column = 0; column < count; ++column) {
    const Cell& cell = row[static_cast<std::size_t>(column)];
    const CellLook look = LookOf(cell.attribute, colours);
    if (look != current) text += LookSequence(look);
    current = look;
    text += Glyph(cell.character, unicode);
  }
  return text + Capability("sgr0");
}

// The screen's cells before the cursor: the rows above it whole, its own row up to it.
int CellsOnRow(const ScreenImage& image, int row) {
  if (row < image.cursor_row) return kScreenColumns;
  return row == image.cursor_row ? image.cursor_column - 1 : 0;
}

// Where the window holds the screen: each row placed where the running screen had it.
std::string PlacedPage(const ScreenImage& image, ColourSupport colours, bool unicode, int window_columns,
                       int window_lines) {
  const int top = (window_lines - kScreenRows) / 2;
  const int left = (window_columns - kScreenColumns) / 2;
  // From the shell's cursor, enough line feeds to bring the shell's lines above the page's
  // first row; on an empty screen they only move the cursor down.
  std::string text(static_cast<std::size_t>(window_lines - top - 1), '\n');
  for (int row = 1; row <= image.cursor_row; ++row) {
    text += Capability("cup", top + row - 1, left);
    text += RowText(image.cells[static_cast<std::size_t>(row - 1)], CellsOnRow(image, row), colours, unicode);
  }
  return text;
}

// A window too small for the screen: rows from where the shell left off, cut to its width.
std::string CutPage(const ScreenImage& image, ColourSupport colours, bool unicode, int window_columns) {
  const int shown = std::clamp(window_columns, 0, kScreenColumns);
  // A terminal that wraps as soon as its last column is written needs no line end after it.
  const bool wraps_at_once = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  std::string text;
  for (int row = 1; row < image.cursor_row; ++row) {
    text += RowText(image.cells[static_cast<std::size_t>(row - 1)], shown, colours, unicode);
    if (!(wraps_at_once && shown == window_columns)) text += "\r\n";
  }
  const int before_cursor = std::min(shown, image.cursor_column - 1);
  const CellRow& cursor_row = image.cells[static_cast<std::size_t>(image.cursor_row - 1)];
  return text + RowText(cursor_row, before_cursor, colours, unicode);
}

}  // namespace

std::string ScreenAsText(const ScreenImage& image, ColourSupport colours, bool unicode, int window_columns,
                         int window_lines) {
  if (window_columns >= kScreenColumns && window_lines >= kScreenRows && HasCapability("cup"))
    return PlacedPage(image, colours, unicode, window_columns, window_lines);
  return CutPage(image, colours, unicode, window_columns);
}

}  // namespace keldora
