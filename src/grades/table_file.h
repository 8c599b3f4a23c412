// The readable tables of the data folder the grade model reads besides the alloy files (the
// designations, the names, the families, the minimums): one way to read and to refuse them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/table_text.h"

namespace keldora {

// Reads `text`: its first line must be `header` (named `shown_header` in the message), every
// other line a row `parse_row(line, line_number, row)` fills, returning what is wrong with it
// ("" for a good row). On the first problem `rows` is emptied and "line N: problem" returned;
// "no header" for a text without lines; "" when all was read.
template <typename Row, typename ParseRow>
std::string ParseTableRows(std::string_view text, std::string_view header, std::vector<Row>& rows,
                           ParseRow&& parse_row, std::string_view shown_header = {}) {
  bool header_seen = false;
  for (const auto& [number, line] : TableLines(text)) {
    std::string problem;
    if (!header_seen) {
      header_seen = true;
      if (line != header) problem = "the header must be " + std::string(shown_header.empty() ? header : shown_header);
    } else {
      problem = parse_row(line, number, rows.emplace_back());
    }
    if (!problem.empty()) {
      rows.clear();
      return "line " + std::to_string(number) + ": " + problem;
    }
  }
  return header_seen ? "" : "no header";
}

// A cell without the blanks around it.
std::string_view TrimmedCell(std::string_view cell);
// The cell's UTF-8 text, trimmed, into `out` in code page 437; what is wrong with it, naming
// `column` ("Grade \"x\" is longer than 60 characters"), or "" when it is good.
std::string TextCell(std::string_view column, std::string_view cell, std::size_t longest, std::string& out);

// Reads table `name` of the data folder whole and hands its text to `parse`, which returns
// what is wrong with it ("" when nothing). A problem, or a file of more than `largest` bytes
// ("larger than a `kind` table can be"), fails as damage to the file (the error trap names
// it). False, having read nothing, when the folder has no such file.
bool LoadTableFile(std::string_view name, std::size_t largest, std::string_view kind,
                   const std::function<std::string(std::string_view text)>& parse);

}  // namespace keldora
