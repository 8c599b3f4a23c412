// What the viewer keeps of one document line: the part its page can show. A slot is written
// from column 1 and wraps over as many rows as it needs, so a window of 22 rows shows at most
// its last 22 rows. Of a longer slot only those are kept, cut where a row begins: written from
// column 1 they lay the same rows out again, and memory stays bounded however long the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace keldora {

// The rows of the viewer's text window.
inline constexpr int kShownRows = 22;

class ShownLine {
 public:
  // Takes the slot's next characters, following the console's writing rules: a tab goes to
  // the next stop, a line feed ends the row, a form feed clears the window (nothing before
  // it can show), cursor moves right and left stay on the row. A vertical tab and the moves
  // up and down depend on the rows above, which the line does not hold; they count as a new
  // row and as taking no room. A row keeps at most kStillPerRow characters that take no room
  // (bells, cursor moves); further ones are left out.
  void Add(std::string_view characters);
  // The kept characters, from the start of a row.
  std::string Kept() const { return kept_.substr(dead_); }
  // The same, taken out of the line without a copy.
  std::string TakeKept() && {
    kept_.erase(0, dead_);
    dead_ = 0;
    return std::move(kept_);
  }
  // Whether characters were left out: the line is longer than the screen shows of it.
  bool Cut() const { return cut_; }

  static constexpr std::size_t kStillPerRow = 256;

 private:
  void AddPlain(std::string_view run);
  void AddControl(char character);
  void StartRow(std::uint64_t at);
  void DropBeforeFirstRow();
  void Keep(std::string_view characters, std::uint64_t at);

  std::string kept_;         // the kept characters, after `dead_` already dropped ones
  std::size_t dead_ = 0;
  std::uint64_t kept_from_ = 0;  // the place in the slot of the first kept character
  std::uint64_t length_ = 0;     // characters taken so far
  std::deque<std::uint64_t> rows_{0};  // where the kept rows start, at most kShownRows
  int column_ = 1;           // 1 to 81, as the console counts; 81 is past the right edge
  std::size_t still_in_row_ = 0;
  bool cut_ = false;
};

}  // namespace keldora
