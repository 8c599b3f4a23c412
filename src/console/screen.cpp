#include "console/screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/failure.h"
#include "console/mouse_targets.h"
#include "console/speaker.h"
#include "devices/devices.h"

namespace keldora {
namespace {

ConsoleState g_console;

Cell& CellAt(int row, int column) {
  return g_console.image.cells[static_cast<std::size_t>(row - 1)]
                              [static_cast<std::size_t>(column - 1)];
}

Cell Blank() { return Cell{' ', static_cast<std::uint8_t>(CurrentAttribute())}; }

void BlankRow(int row) {
  for (int column = 1; column <= kScreenColumns; ++column) CellAt(row, column) = Blank();
}

void BlankRows(int top, int bottom) {
  for (int row = top; row <= bottom; ++row) BlankRow(row);
}

// Row 25 is usable only while the function-key line is off.
int LastUsableRow() { return g_console.function_key_line ? kScreenRows - 1 : kScreenRows; }

void Scroll() {
  auto& cells = g_console.image.cells;
  const auto top = static_cast<std::size_t>(g_console.window_top - 1);
  const auto bottom = static_cast<std::size_t>(g_console.window_bottom - 1);
  std::move(cells.begin() + static_cast<long>(top) + 1, cells.begin() + static_cast<long>(bottom) + 1,
            cells.begin() + static_cast<long>(top));
  BlankRow(g_console.window_bottom);
  ++g_console.scroll_count;
}

void SetCursor(int row, int column) {
  g_console.image.cursor_row = row;
  g_console.column = column;
}

// Stores a glyph at the cursor; a pending wrap happens first.
void PutGlyph(std::uint8_t character) {
  if (g_console.column > kScreenColumns) LineEnd();
  CellAt(g_console.image.cursor_row, g_console.column) =
      Cell{character, static_cast<std::uint8_t>(CurrentAttribute())};
  ++g_console.column;
}

void Tab() {
  do {
    PutGlyph(' ');
  } while ((g_console.column - 1) % 8 != 0);
}

bool InWindow(int row) { return row >= g_console.window_top && row <= g_console.window_bottom; }

void MoveWithinWindow(int row_step, int column_step) {
  const int row = g_console.image.cursor_row + row_step;
  const int column = std::min(g_console.column, kScreenColumns) + column_step;
  if (row_step != 0 && InWindow(g_console.image.cursor_row) && InWindow(row))
    g_console.image.cursor_row = row;
  if (column_step != 0 && column >= 1 && column <= kScreenColumns) g_console.column = column;
}

void WriteCharacter(std::uint8_t character) {
  switch (character) {
    case 7: PlayTone(800, 4); break;
    case 9: Tab(); break;
    case 10:
    case 13: LineEnd(); break;
    case 11: SetCursor(g_console.window_top, 1); break;
    case 12: ClearTextWindow(); break;
    case 28: MoveWithinWindow(0, 1); break;
    case 29: MoveWithinWindow(0, -1); break;
    case 30: MoveWithinWindow(-1, 0); break;
    case 31: MoveWithinWindow(1, 0); break;
    default: PutGlyph(character); break;
  }
}

}  // namespace

const ConsoleState& Console() {
  g_console.image.cursor_column = std::min(g_console.column, kScreenColumns);
  return g_console;
}

void ResetConsole() {
  g_console = ConsoleState{};
  ResetMouseTargets();
}

void RestoreConsole(const ConsoleState& state) { g_console = state; }

void HideFunctionKeyLine() { g_console.function_key_line = false; }

void SetScreenWidth(int columns) {
  if (columns != kScreenColumns) RaiseFailure(kFailIllegalCall);
}

void SetColors(int foreground) { SetColors(foreground, g_console.background); }

void SetColors(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15) {
    RaiseFailure(kFailIllegalCall);
    return;
  }
  g_console.foreground = foreground;
  g_console.background = background & 7;
}

void MoveCursor(int row) { MoveCursor(row, std::min(g_console.column, kScreenColumns)); }

void MoveCursor(int row, int column) {
  const bool row_ok = InWindow(row) || (row == kScreenRows && LastUsableRow() == kScreenRows);
  if (!row_ok || column < 1 || column > kScreenColumns) {
    RaiseFailure(kFailIllegalCall);
    return;
  }
  SetCursor(row, column);
}

void SetCursorVisible(bool visible) { g_console.image.cursor_visible = visible; }

void ClearScreen() {
  BlankRows(g_console.window_top, g_console.window_bottom);
  if (LastUsableRow() == kScreenRows) BlankRow(kScreenRows);
  SetCursor(g_console.window_top, 1);
}

void ClearTextWindow() {
  BlankRows(g_console.window_top, g_console.window_bottom);
  SetCursor(g_console.window_top, 1);
}

void SetTextWindow(int top, int bottom) {
  if (top < 1 || top > bottom || bottom > LastUsableRow()) {
    RaiseFailure(kFailIllegalCall);
    return;
  }
  g_console.window_top = top;
  g_console.window_bottom = bottom;
  SetCursor(top, 1);
}

void ResetTextWindow() {
  g_console.window_top = 1;
  g_console.window_bottom = LastUsableRow();
  SetCursor(1, 1);
}

void WriteCharacters(std::string_view text) {
  for (const char character : text) WriteCharacter(static_cast<std::uint8_t>(character));
}

void PrintText(std::string_view text) {
  const auto room = static_cast<std::size_t>(kScreenColumns - (g_console.column - 1));
  if (g_console.column != 1 && text.size() > room) LineEnd();
  WriteCharacters(text);
}

void PrintLine(std::string_view text) {
  PrintText(text);
  LineEnd();
}

void LineEnd() {
  const int row = g_console.image.cursor_row;
  if (row == g_console.window_bottom || row == kScreenRows) {
    Scroll();
    SetCursor(g_console.window_bottom, 1);
  } else {
    SetCursor(row + 1, 1);
  }
}

void TabTo(int column) {
  const int target = (std::max(column, 1) - 1) % kScreenColumns;
  const int position = g_console.column - 1;
  int blanks = target - position;
  if (target < position) {
    LineEnd();
    blanks = target;
  }
  for (int i = 0; i < blanks; ++i) PutGlyph(' ');
}

void PlaceCells(int row, int column, std::string_view text, int attribute) {
  if (row < 1 || row > kScreenRows || column < 1) return;
  for (const char character : text) {
    if (column > kScreenColumns) return;
    CellAt(row, column++) = Cell{static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(attribute)};
  }
}

int CursorRow() { return g_console.image.cursor_row; }
int CursorColumn() { return g_console.column; }

int CurrentAttribute() {
  const int blink = g_console.foreground >= 16 ? 0x80 : 0;
  return blink | (g_console.background << 4) | (g_console.foreground & 15);
}

void PresentScreen() { CurrentDevices().display->Present(Console().image); }

}  // namespace keldora
