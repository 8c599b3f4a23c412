// libFuzzer harness for what the viewer keeps of a long line. The input is a line (repeated a
// number of times, so that it can wrap over many rows) and what stands in the text window
// before it. Written from column 1 of the window's row, the kept part must leave the window
// and the cursor as the whole line does, and stay within its bound. Characters whose effect
// depends on rows the line does not hold (code 11 and the moves up and down, 30 and 31) are
// left out of the input, and so are runs of more characters taking no room than a row keeps.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/screen.h"
#include "documents/shown_line.h"

using namespace keldora;

namespace {

constexpr int kWindowTop = 3, kWindowBottom = 24;

bool DependsOnRowsAbove(char c) { return c == 11 || c == 30 || c == 31; }
bool TakesNoRoom(char c) { return c == 7 || c == 28 || c == 29; }

// The window as the viewer leaves it: `before` written first, then the slot from column 1.
ConsoleState Shown(const std::string& before, const std::string& slot) {
  ResetConsole();
  SetColors(7, 1);
  SetTextWindow(kWindowTop, kWindowBottom);
  ClearTextWindow();
  WriteCharacters(before);
  if (CursorColumn() != 1) LineEnd();
  WriteCharacters(slot);
  ConsoleState state = Console();
  state.scroll_count = 0;
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int times = input.ConsumeIntegralInRange<int>(1, 200);
  const std::string before = input.ConsumeRandomLengthString(200);
  // However the line repeats, no row holds more characters taking no room than it keeps.
  const std::size_t most_still = ShownLine::kStillPerRow / static_cast<std::size_t>(times);
  std::string unit;
  std::size_t still = 0;
  for (const char c : input.ConsumeRemainingBytesAsString()) {
    if (DependsOnRowsAbove(c) || (TakesNoRoom(c) && ++still > most_still)) continue;
    unit += c;
  }
  std::string slot = " ";
  for (int i = 0; i < times; ++i) slot += unit;

  ShownLine line;
  for (std::size_t at = 0; at < slot.size(); at += 997) line.Add(std::string_view(slot).substr(at, 997));
  const std::string kept = line.Kept();
  if (!line.Cut() && kept != slot) std::abort();
  // 22 rows of at most 80 glyphs, 80 tabs, the characters taking no room and a line end.
  if (kept.size() > kShownRows * (2 * 80 + ShownLine::kStillPerRow + 1)) std::abort();

  const std::string shown_before = before.substr(0, before.find_first_of("\x07\x0b\x0c\x1c\x1d\x1e\x1f"));
  const ConsoleState whole = Shown(shown_before, slot);
  const ConsoleState part = Shown(shown_before, kept);
  if (whole.image.cells != part.image.cells || whole.image.cursor_row != part.image.cursor_row ||
      whole.column != part.column)
    std::abort();
  return 0;
}
