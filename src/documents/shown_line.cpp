#include "documents/shown_line.h"

#include <algorithm>
#include <array>

namespace keldora {
namespace {

constexpr int kColumns = 80;
constexpr int kPastEdge = kColumns + 1;

// How a character acts when the console writes it.
enum class Acts : unsigned char { kGlyph, kTab, kRowEnd, kClear, kRight, kLeft, kStill };

constexpr std::array<Acts, 256> kActs = [] {
  std::array<Acts, 256> acts{};
  acts.fill(Acts::kGlyph);
  acts[7] = Acts::kStill;    // a bell
  acts[9] = Acts::kTab;
  acts[10] = Acts::kRowEnd;  // line feed and carriage return end the row
  acts[13] = Acts::kRowEnd;
  acts[11] = Acts::kRowEnd;  // to the window's top row, column 1
  acts[12] = Acts::kClear;
  acts[28] = Acts::kRight;
  acts[29] = Acts::kLeft;
  acts[30] = Acts::kStill;   // up and down
  acts[31] = Acts::kStill;
  return acts;
}();

Acts ActsOf(char character) { return kActs[static_cast<unsigned char>(character)]; }

// Dropped characters are given back to the string only now and then, so that cutting row
// after row stays linear in the line's length.
constexpr std::size_t kCompactAfter = 4096;

}  // namespace

void ShownLine::Add(std::string_view characters) {
  std::size_t at = 0;
  while (at < characters.size()) {
    const std::size_t glyphs_end = static_cast<std::size_t>(
        std::find_if(characters.begin() + static_cast<std::ptrdiff_t>(at), characters.end(),
                     [](char c) { return ActsOf(c) != Acts::kGlyph; }) -
        characters.begin());
    if (glyphs_end > at) AddPlain(characters.substr(at, glyphs_end - at));
    if (glyphs_end == characters.size()) break;
    AddControl(characters[glyphs_end]);
    at = glyphs_end + 1;
  }
}

// Glyphs fill the row to column 80; the one after that starts the next row, and so on every
// 80. Only the last kShownRows of those rows are looked at.
void ShownLine::AddPlain(std::string_view run) {
  const std::uint64_t count = run.size();
  const std::uint64_t fitting = column_ == kPastEdge ? 0 : static_cast<std::uint64_t>(kPastEdge - column_);
  if (count <= fitting) {
    column_ += static_cast<int>(count);
  } else {
    const std::uint64_t new_rows = (count - 1 - fitting) / kColumns + 1;
    const std::uint64_t first = new_rows > kShownRows ? new_rows - kShownRows : 0;
    for (std::uint64_t row = first; row < new_rows; ++row) StartRow(length_ + fitting + row * kColumns);
    column_ = 1 + static_cast<int>(count - (fitting + (new_rows - 1) * kColumns));
  }
  Keep(run, length_);
  length_ += count;
}

void ShownLine::AddControl(char character) {
  switch (ActsOf(character)) {
    case Acts::kTab:
      if (column_ == kPastEdge) {
        StartRow(length_);
        column_ = 1;
      }
      column_ = ((column_ - 1) / 8 + 1) * 8 + 1;
      break;
    case Acts::kRowEnd:
      StartRow(length_ + 1);
      column_ = 1;
      break;
    case Acts::kClear:
      cut_ = cut_ || length_ > 0;
      kept_.clear();
      dead_ = 0;
      kept_from_ = length_;
      rows_ = {length_};
      column_ = 1;
      still_in_row_ = 0;
      break;
    default: {
      if (still_in_row_ == kStillPerRow) {
        cut_ = true;
        return;
      }
      ++still_in_row_;
      // Moves start from column 80 when the cursor stands past the edge, and stay on the row.
      const int from = std::min(column_, kColumns);
      if (ActsOf(character) == Acts::kRight && from < kColumns) column_ = from + 1;
      if (ActsOf(character) == Acts::kLeft && from > 1) column_ = from - 1;
      break;
    }
  }
  Keep(std::string_view(&character, 1), length_);
  ++length_;
}

void ShownLine::StartRow(std::uint64_t at) {
  rows_.push_back(at);
  still_in_row_ = 0;
  if (rows_.size() > static_cast<std::size_t>(kShownRows)) rows_.pop_front();
}

// The kept characters begin with the first kept row.
void ShownLine::DropBeforeFirstRow() {
  const std::uint64_t from = rows_.front();
  if (from <= kept_from_) return;
  cut_ = true;
  const std::uint64_t kept_end = kept_from_ + (kept_.size() - dead_);
  dead_ += static_cast<std::size_t>(std::min(from, kept_end) - kept_from_);
  kept_from_ = from;
  if (dead_ > kCompactAfter && dead_ > kept_.size() / 2) {
    kept_.erase(0, dead_);
    dead_ = 0;
  }
}

// Characters taken at `at`, of which those from the first kept row on are kept.
void ShownLine::Keep(std::string_view characters, std::uint64_t at) {
  DropBeforeFirstRow();
  const std::uint64_t skip = kept_from_ > at ? kept_from_ - at : 0;
  if (skip < characters.size()) kept_.append(characters.substr(static_cast<std::size_t>(skip)));
}

}  // namespace keldora
