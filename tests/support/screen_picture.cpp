#include "support/screen_picture.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace keldora::testing {
namespace {

struct Glyph {
  std::string_view utf8;
  unsigned char code;
};

const Glyph kGlyphs[] = {
    {"╔", 201}, {"╗", 187}, {"╚", 200}, {"╝", 188}, {"═", 205}, {"║", 186}, {"╦", 203},
    {"╩", 202}, {"╠", 204}, {"╣", 185}, {"─", 196}, {"╟", 199}, {"╢", 182}, {"░", 176},
    {"▒", 177}, {"▓", 178}, {"°", 248}, {"µ", 230}, {"Ω", 234}, {"·", 250}, {"²", 253},
};

std::string RowLabel(int row) { return "row " + std::to_string(row) + "\n"; }

}  // namespace

std::string Cp437Row(std::string_view row) {
  std::string codes;
  while (!row.empty()) {
    if (static_cast<unsigned char>(row[0]) < 128) {
      codes += row[0];
      row.remove_prefix(1);
      continue;
    }
    bool found = false;
    for (const Glyph& glyph : kGlyphs) {
      if (!row.starts_with(glyph.utf8)) continue;
      codes += static_cast<char>(glyph.code);
      row.remove_prefix(glyph.utf8.size());
      found = true;
      break;
    }
    if (!found) throw std::invalid_argument("a picture glyph without a code: " + std::string(row.substr(0, 3)));
  }
  if (codes.size() > kScreenColumns) throw std::invalid_argument("a picture row over 80 columns");
  codes.resize(kScreenColumns, ' ');
  return codes;
}

std::string PictureDifference(const Shot& shot, const ScreenPicture& picture) {
  if (picture.size() != kScreenRows) return "the picture has " + std::to_string(picture.size()) + " rows";
  std::string difference;
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::string& wanted = picture[static_cast<std::size_t>(row - 1)];
    if (Cp437Row(wanted) == shot.Row(row)) continue;
    difference += RowLabel(row) + "  wanted |" + wanted + "|\n";
  }
  return difference.empty() ? "" : difference + "shown:\n" + shot.Dump();
}

std::string ColourDifference(const Shot& shot, const ColourPicture& picture) {
  if (picture.rows.size() != kScreenRows || picture.legend.empty()) return "a picture of 25 rows and a legend";
  std::string difference;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string wanted = picture.rows[static_cast<std::size_t>(row - 1)];
    wanted.resize(kScreenColumns, picture.legend.front().mark);
    std::string shown;
    for (int column = 1; column <= kScreenColumns; ++column) {
      char mark = '?';
      for (const ColourMark& entry : picture.legend)
        if (entry.foreground == shot.Foreground(row, column) && entry.background == shot.Background(row, column))
          mark = entry.mark;
      shown += mark;
    }
    if (shown != wanted) difference += RowLabel(row) + "  wanted |" + wanted + "|\n  shown  |" + shown + "|\n";
  }
  return difference;
}

}  // namespace keldora::testing
