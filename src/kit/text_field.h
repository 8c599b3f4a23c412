// A one-row input field for typed words: it never writes outside its cells, so it can
// stand inside a frame or on row 25.
#pragma once

#include <optional>
#include <string>

namespace keldora {

struct TextField {
  int row;
  int column;  // first cell
  int width;   // cells; the text's tail shows in all but the last, which keeps the cursor
};

// Shows the text in the field as editing would, in black on white, with the cursor hidden;
// leaves the colours 7 on 1.
void ShowTextField(const TextField& field, const std::string& text);

// Edits `text` in the field, drawn in black on white: typed characters are added (up to
// kMaxLineLength), Backspace removes the last, Enter ends the edit and Escape abandons it
// (nullopt). Extended and control keys do nothing; "?" is typed, and F1 shows the help page
// of the screen's HelpScope. Leaves the cursor hidden and the colours 7 on 1.
std::optional<std::string> EditTextField(const TextField& field, std::string text);

}  // namespace keldora
