// What the cell model shows, as text: the rows a screen drew, without a display.
#pragma once

#include <string>

namespace keldora {

// Rows `first` to `last`, the inside of the screen frame (columns 2 to 79), each as UTF-8
// without its trailing blanks and ended with a line feed; empty rows at the end left out.
std::string FramedRowsText(int first, int last);

// A code page 437 text as UTF-8, controls as the screen shows them and code 0 as a blank.
std::string ShownText(std::string_view text);

}  // namespace keldora
