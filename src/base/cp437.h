// Code page 437: the glyph of every code as Unicode, and the nearest ASCII or line-drawing
// character for terminals that cannot show Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keldora {

char32_t Cp437ToUnicode(std::uint8_t code);
// The code whose glyph is this character; -1 when code page 437 has none.
int UnicodeToCp437(char32_t character);
std::string Utf8Encode(char32_t character);
// Codes below 128 stay as they are (printer controls among them); the rest become UTF-8.
std::string Cp437ToUtf8(std::string_view text);
// A UTF-8 text of printable characters in code page 437, into `out`. Returns what is wrong
// with it ("is not UTF-8", "holds a control character", "holds a character code page 437
// lacks"), or "" when it converted.
std::string Utf8ToCp437(std::string_view utf8, std::string& out);

// How to show a code without Unicode: a VT100 line-drawing letter (for the terminal's
// alternate character set) when `line_drawing` is not 0, otherwise a plain ASCII character.
struct AsciiGlyph {
  char ascii;
  char line_drawing;
};
AsciiGlyph Cp437ToAscii(std::uint8_t code);

}  // namespace keldora
