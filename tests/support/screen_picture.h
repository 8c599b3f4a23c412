// Whole screens written out in a test: 25 rows of text, and the colours where they matter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/program_harness.h"

namespace keldora::testing {

// Rows 1 to 25 as UTF-8, ASCII plus the drawing glyphs and unit signs the screens use (╔ ═ ─
// ░ ° µ Ω · ² and the like); a row shorter than 80 columns goes on in blanks. The glyphs map
// to their code page 437 codes through a table of the test's own.
using ScreenPicture = std::vector<std::string>;

// A mark in a colour picture and the colours it stands for.
struct ColourMark {
  char mark;
  int foreground;
  int background;
};

// Rows 1 to 25, one mark per cell; a shorter row goes on with the first mark of the legend.
struct ColourPicture {
  std::vector<ColourMark> legend;
  std::vector<std::string> rows;
};

// The 80 code page 437 characters a picture row stands for.
std::string Cp437Row(std::string_view row);

// Empty when the shot shows the picture; otherwise each row that differs, both ways.
std::string PictureDifference(const Shot& shot, const ScreenPicture& picture);
std::string ColourDifference(const Shot& shot, const ColourPicture& picture);

}  // namespace keldora::testing
