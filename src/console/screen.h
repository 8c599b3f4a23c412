// The 25x80 text console: cell grid, colours, cursor, text window and the writing rules
// every screen is laid out on. Positions are 1-based. Invalid arguments raise failure 5.
#pragma once

#include <string_view>

#include "devices/devices.h"

namespace keldora {

struct ConsoleState {
  ScreenImage image;
  int foreground = 7;  // 0-31; 16-31 blink
  int background = 0;  // 0-7
  int column = 1;      // 1-81; 81 is past the right edge, the wrap still pending
  int window_top = 1;
  int window_bottom = 24;
  bool function_key_line = false;
  long scroll_count = 0;  // grows by one each time the text window scrolls
};

// The console as it stands: cells, cursor, window and scroll count. Screens change it only
// through the operations below.
const ConsoleState& Console();
// Back to the power-on state: blanks in 7 on 0, window 1-24, cursor (1, 1) shown, no mouse
// targets.
void ResetConsole();
// Puts back a state taken from Console(): cells, cursor, colours, window and scroll count, so
// that a page drawn over a screen can leave it exactly as it was.
void RestoreConsole(const ConsoleState& state);

void HideFunctionKeyLine();
void SetScreenWidth(int columns);
void SetColors(int foreground);
void SetColors(int foreground, int background);
void MoveCursor(int row);
void MoveCursor(int row, int column);
void SetCursorVisible(bool visible);
void ClearScreen();
void ClearTextWindow();
void SetTextWindow(int top, int bottom);
void ResetTextWindow();
// Writes by the fit rule: a text longer than the rest of the row starts on the next row.
void PrintText(std::string_view text);
void PrintLine(std::string_view text = {});
// Writes character by character with no fit rule (pictures, prompts, echo).
void WriteCharacters(std::string_view text);
void LineEnd();
void TabTo(int column);

// Stores the characters in the cells from (row, column) on, in `attribute`, without moving the
// cursor or scrolling; what would pass column 80 is dropped. For what stands beside a screen
// rather than in it: a clock that ticks, a row that says how a printout goes.
void PlaceCells(int row, int column, std::string_view text, int attribute);

// Cursor row and column as the screens see them (column may be 81).
int CursorRow();
int CursorColumn();
// The attribute byte that writing uses now.
int CurrentAttribute();

// Shows the current image on the display; the console does this once per wait.
void PresentScreen();

}  // namespace keldora
