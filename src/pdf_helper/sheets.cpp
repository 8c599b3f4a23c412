#include "pdf_helper/sheets.h"

#include <algorithm>
#include <cstddef>

#include "base/cp437.h"

namespace keldora {
namespace {

constexpr int kTabWidth = 8;

}  // namespace

void Sheet::Clear() {
  for (auto& line : cells) line.fill(U' ');
  inked = false;
}

std::string Sheet::LineText(int line) const {
  const auto& cells_of_line = cells[static_cast<std::size_t>(line)];
  auto end = cells_of_line.end();
  while (end != cells_of_line.begin() && *(end - 1) == U' ') --end;
  std::string text;
  for (auto cell = cells_of_line.begin(); cell != end; ++cell) text += Utf8Encode(*cell);
  return text;
}

void SheetPrinter::Put(std::string_view bytes) {
  for (const char byte : bytes) PutCharacter(static_cast<unsigned char>(byte));
}

void SheetPrinter::PutCharacter(unsigned char code) {
  switch (code) {
    case '\r': column_ = 0; return;
    case '\n': NextLine(); return;
    case '\f':
      // A full sheet has already moved on to a new one.
      if (!(fresh_from_overflow_ && line_ == 0 && !sheet_.inked)) EndSheet();
      fresh_from_overflow_ = false;
      return;
    case '\b': column_ = std::max(column_ - 1, 0); return;
    case '\t': column_ = std::min((column_ / kTabWidth + 1) * kTabWidth, kSheetColumns); return;
    default: break;
  }
  if (code < 32) return;  // other controls move nothing on paper
  if (column_ == kSheetColumns) NextLine();
  const char32_t glyph = Cp437ToUnicode(code);
  // Printing over a character keeps the later one; a blank leaves the paper as it was.
  if (glyph != U' ' && glyph != U'\u00A0') {
    sheet_.cells[static_cast<std::size_t>(line_)][static_cast<std::size_t>(column_)] = glyph;
    sheet_.inked = true;
  }
  ++column_;
}

void SheetPrinter::NextLine() {
  column_ = 0;
  if (++line_ < kSheetLines) return;
  EndSheet();
  fresh_from_overflow_ = true;
}

void SheetPrinter::EndSheet() {
  if (sheet_.inked) {
    for (; blank_sheets_held_ > 0; --blank_sheets_held_) print_(Sheet());
    print_(sheet_);
    printed_any_ = true;
  } else {
    ++blank_sheets_held_;
  }
  sheet_.Clear();
  line_ = 0;
  fresh_from_overflow_ = false;
}

void SheetPrinter::Finish() {
  if (sheet_.inked) EndSheet();
  if (!printed_any_) print_(Sheet());
  blank_sheets_held_ = 0;
}

}  // namespace keldora
