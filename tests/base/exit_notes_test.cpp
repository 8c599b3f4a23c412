#include "base/exit_notes.h"

#include <gtest/gtest.h>

#include <string>

namespace keldora::testing {
namespace {

// Nothing a line for standard error holds can act on the terminal: control characters become
// visible escapes, everything else stays as it was.
TEST(ExitNotes, ControlCharactersBecomeVisibleEscapes) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"\x1b]0;title\x07", "\\e]0;title\\x07"},          // a window title
      {"lp: \x1b[2J\x1b[H", "lp: \\e[2J\\e[H"},            // a cleared screen
      {"a\tb\nc\rd\x7f", "a\\x09b\\x0ac\\x0dd\\x7f"},
      {std::string("nul\0", 4), "nul\\x00"},
      {"C1 \xc2\x9b" "2J and \x9b" "2J", "C1 \\xc2\\x9b2J and \\x9b2J"},  // CSI as UTF-8 and raw
      {"25\xc2\xb0" "C \xe2\x94\x80 \xf0\x9f\x94\xa5", "25\xc2\xb0" "C \xe2\x94\x80 \xf0\x9f\x94\xa5"},
      {"Latin-1 caf\xe9", "Latin-1 caf\xe9"},  // no UTF-8, and no control either
      {"cut \xe2\x94", "cut \xe2\\x94"},     // alone, 0x94 is a C1 control
      {"C:\\path \\e", "C:\\path \\e"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithVisibleControls(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace keldora::testing
