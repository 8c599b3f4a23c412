// The real binary in tmux, and what the terminal must show, written out independently of the
// program's own code page 437 tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {

class RealTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  static std::string Keldora() { return KELDORA_BINARY; }
};

// The code page 437 glyphs the screens under test use: how a UTF-8 terminal shows each, and
// the VT100 line-drawing letter a terminal shows in its place without Unicode.
struct ScreenGlyph {
  std::uint8_t code;
  const char* unicode;
  char line_drawing;
};
inline constexpr ScreenGlyph kScreenGlyphs[] = {
    {0xC9, "╔", 'l'}, {0xBB, "╗", 'k'}, {0xC8, "╚", 'm'}, {0xBC, "╝", 'j'}, {0xCD, "═", 'q'},
    {0xBA, "║", 'x'}, {0xCB, "╦", 'w'}, {0xCA, "╩", 'v'}, {0xCC, "╠", 't'}, {0xB9, "╣", 'u'},
    {0xC7, "╟", 't'}, {0xB6, "╢", 'u'}, {0xC4, "─", 'q'}, {0xDA, "┌", 'l'}, {0xB3, "│", 'x'},
    {0xC0, "└", 'm'}, {0xB0, "░", 'a'}, {0xB1, "▒", 'a'}, {0xB2, "▓", 'a'},
};

inline const ScreenGlyph* GlyphFor(std::uint8_t code) {
  for (const ScreenGlyph& glyph : kScreenGlyphs)
    if (glyph.code == code) return &glyph;
  ADD_FAILURE() << "code " << static_cast<int>(code) << " is not in the test's glyph table";
  return nullptr;
}

// A row of the cell model as a UTF-8 terminal shows it.
inline std::string UnicodeRow(const Shot& shot, int row) {
  std::string text;
  for (const char c : shot.Row(row)) {
    const auto code = static_cast<std::uint8_t>(c);
    const ScreenGlyph* glyph = code >= 32 && code < 127 ? nullptr : GlyphFor(code);
    text += glyph != nullptr ? std::string(glyph->unicode) : std::string(1, code >= 32 && code < 127 ? c : '?');
  }
  return text;
}

// A row of the cell model as a terminal without Unicode shows it, line-drawing letters in <>.
inline std::string LineDrawingRow(const Shot& shot, int row) {
  std::string text;
  for (const char c : shot.Row(row)) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= 32 && code < 127) {
      text += c;
    } else if (const ScreenGlyph* glyph = GlyphFor(code)) {
      text += std::string("<") + glyph->line_drawing + ">";
    }
  }
  return text;
}

// Rows captured with escapes, in the same form: colours dropped, the characters shifted into
// the line-drawing set (SO ... SI, a shift lasting from one row into the next) in <>.
inline std::vector<std::string> CapturedLineDrawingRows(const std::vector<std::string>& captured) {
  std::vector<std::string> rows;
  bool line_drawing = false;
  for (const std::string& row : captured) {
    std::string text;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const char c = row[i];
      if (c == '\x1b' && i + 1 < row.size() && row[i + 1] == '[') {
        i = row.find_first_of("ABCDEFGHJKLMPSTXZ@`abcdefghijklmnopqrstuvwxyz", i + 2);
        if (i == std::string::npos) break;
      } else if (c == '\x0e' || c == '\x0f') {
        line_drawing = c == '\x0e';
      } else {
        text += line_drawing ? std::string("<") + c + ">" : std::string(1, c);
      }
    }
    rows.push_back(text);
  }
  return rows;
}

// Whether a row captured with escapes sets any colour (resets to the terminal's own aside).
inline bool SetsAColour(const std::string& captured) {
  for (std::size_t at = captured.find("\x1b["); at != std::string::npos; at = captured.find("\x1b[", at + 2)) {
    const std::size_t end = captured.find('m', at);
    std::string parameters = captured.substr(at + 2, end - at - 2) + ";";
    for (std::size_t from = 0, next; (next = parameters.find(';', from)) != std::string::npos; from = next + 1) {
      const int number = std::atoi(parameters.substr(from, next - from).c_str());
      if ((number >= 30 && number <= 38) || (number >= 40 && number <= 48) || number >= 90) return true;
    }
  }
  return false;
}

// The background colour of each cell of a row captured with escapes: the SGR number that
// set it ("44"), or "" for the terminal's own.
inline std::vector<std::string> Backgrounds(const std::string& captured) {
  std::vector<std::string> cells;
  std::string background;
  for (std::size_t i = 0; i < captured.size(); ++i) {
    const auto c = static_cast<unsigned char>(captured[i]);
    if (c == 0x1b && i + 1 < captured.size() && captured[i + 1] == '[') {
      const std::size_t end = captured.find('m', i + 2);
      if (end == std::string::npos) break;
      std::string parameters = captured.substr(i + 2, end - i - 2) + ";";
      for (std::size_t at = 0, next; (next = parameters.find(';', at)) != std::string::npos; at = next + 1) {
        const std::string number = parameters.substr(at, next - at);
        if (number.empty() || number == "0" || number == "49") background.clear();
        if ((number.size() == 2 && number[0] == '4' && number[1] != '9') || number.size() == 3) background = number;
      }
      i = end;
    } else if ((c & 0xC0) != 0x80 && c >= 0x20) {
      cells.push_back(background);  // one cell per character (UTF-8 continuation bytes skipped)
    }
  }
  return cells;
}

// The words of the rows, as `stty -a` lists the terminal's modes ("echo", "-icanon", ...).
inline std::vector<std::string> Words(const std::vector<std::string>& rows) {
  std::vector<std::string> words;
  for (const std::string& row : rows) {
    std::istringstream split(row);
    for (std::string word; split >> word;) words.push_back(word);
  }
  return words;
}

// Blanks the date and the time, which differ between the real clock and the test clock.
inline std::string WithoutClock(std::string utf8_row) {
  std::string masked;
  std::size_t column = 0;
  for (std::size_t i = 0; i < utf8_row.size(); ++column) {
    const auto lead = static_cast<unsigned char>(utf8_row[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const bool clock = (column >= 3 && column < 13) || (column >= 69 && column < 77);
    masked += clock ? std::string("#") : utf8_row.substr(i, length);
    i += length;
  }
  return masked;
}

}  // namespace keldora::testing
