// The readable tables of the data (the alloy tables, the designations): lines of cells split
// by tabs, in UTF-8, read by the build's alloy tool and by the program alike.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace keldora {

struct TableLine {
  std::size_t number;     // 1-based, counting every line of the text
  std::string_view text;  // without its line end
};

// The lines that hold a header or a row: a byte-order mark and CR line ends are dropped,
// empty lines and lines starting with '#' passed over.
std::vector<TableLine> TableLines(std::string_view table);

// The parts of `text` between separators; the whole text when it holds none.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace keldora
