#include "terminal/display.h"

#include <curses.h>
#include <langinfo.h>

#include <array>
#include <cstring>
#include <string>

#include "base/cp437.h"

namespace keldora {
namespace {

// Whether the locale's character set is UTF-8, so that glyphs go out as Unicode.
bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool SameImage(const ScreenImage& a, const ScreenImage& b) {
  return a.cursor_row == b.cursor_row && a.cursor_column == b.cursor_column &&
         a.cursor_visible == b.cursor_visible && a.cells == b.cells;
}

}  // namespace

TerminalDisplay::TerminalDisplay(bool colours) : support_{colours, COLORS >= 16}, unicode_(LocaleIsUtf8()) {}

void TerminalDisplay::ForceRepaint() {
  shown_.reset();
  clearok(curscr, TRUE);
}

std::optional<std::pair<int, int>> TerminalDisplay::CellAt(int y, int x) const {
  const int row = y - top_ + 1;
  const int column = x - left_ + 1;
  if (notice_ || row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return std::nullopt;
  return std::make_pair(row, column);
}

void TerminalDisplay::ShowSizeNotice() {
  erase();
  attrset(A_NORMAL);
  const std::string lines[] = {
      "Keldora needs a window of " + std::to_string(kScreenColumns) + " columns and " +
          std::to_string(kScreenRows) + " rows.",
      "This one has " + std::to_string(COLS) + " columns and " + std::to_string(LINES) + " rows.",
      "Please enlarge it. q or Ctrl-C quits.",
  };
  int y = 0;
  for (const std::string& line : lines) mvaddnstr(y++, 0, line.c_str(), COLS);
  curs_set(0);
  shown_.reset();
  notice_ = true;
}

// Centres the screen; the cells around it keep the terminal's own colours.
void TerminalDisplay::PlaceScreen() {
  const int top = (LINES - kScreenRows) / 2;
  const int left = (COLS - kScreenColumns) / 2;
  if (top != top_ || left != left_ || notice_) shown_.reset();
  top_ = top;
  left_ = left;
  notice_ = false;
  if (!shown_) {
    attrset(A_NORMAL);
    erase();
  }
}

void TerminalDisplay::Present(const ScreenImage& image) {
  if (LINES < kScreenRows || COLS < kScreenColumns) {
    ShowSizeNotice();
  } else {
    PlaceScreen();
    // A wait that follows another with nothing changed between them (the program looks for
    // more keys, the clock has not moved on) costs the terminal nothing.
    if (shown_ && SameImage(*shown_, image) && !bell_pending_) return;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell& cell = image.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
        if (shown_ && shown_->cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] == cell)
          continue;
        DrawCell(row, column, cell);
      }
    }
    shown_ = image;
    move(top_ + image.cursor_row - 1, left_ + image.cursor_column - 1);
    curs_set(image.cursor_visible ? 1 : 0);
  }
  if (bell_pending_) {
    beep();
    bell_pending_ = false;
  }
  refresh();
}

short TerminalDisplay::PairFor(const CellLook& look) {
  const auto key = std::make_pair(look.foreground, look.background);
  const auto found = pairs_.find(key);
  if (found != pairs_.end()) return found->second;
  const auto pair = static_cast<short>(pairs_.size() + 1);
  if (pair >= COLOR_PAIRS) return 0;
  init_pair(pair, look.foreground, look.background);
  pairs_.emplace(key, pair);
  return pair;
}

int TerminalDisplay::AttributesFor(std::uint8_t attribute) {
  const CellLook look = LookOf(attribute, support_);
  int attributes = (look.blink ? A_BLINK : 0) | (look.bold ? A_BOLD : 0) | (look.reverse ? A_REVERSE : 0);
  if (support_.colours) attributes |= static_cast<int>(COLOR_PAIR(PairFor(look)));
  return attributes;
}

void TerminalDisplay::DrawCell(int row, int column, const Cell& cell) {
  const int attributes = AttributesFor(cell.attribute);
  const int y = top_ + row - 1;
  const int x = left_ + column - 1;
  if (unicode_) {
    cchar_t glyph;
    const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.character)), L'\0'};
    setcchar(&glyph, text, static_cast<attr_t>(attributes & ~A_COLOR),
             static_cast<short>(PAIR_NUMBER(attributes)), nullptr);
    mvadd_wch(y, x, &glyph);
    return;
  }
  const AsciiGlyph glyph = Cp437ToAscii(cell.character);
  const chtype character =
      glyph.line_drawing != 0 ? NCURSES_ACS(glyph.line_drawing) : static_cast<chtype>(static_cast<unsigned char>(glyph.ascii));
  mvaddch(y, x, character | static_cast<chtype>(attributes));
}

}  // namespace keldora
