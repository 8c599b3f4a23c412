#include <gtest/gtest.h>

#include <string>

#include "documents/line_match.h"

namespace keldora::testing {
namespace {

// Every byte, at every place within the eight bytes folded at a time and in the tail: only a
// to z change.
TEST(LineMatch, FoldingChangesOnlyTheLettersAToZWhereverTheyStand) {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  for (std::size_t shift = 0; shift < 9; ++shift) {
    const std::string text = std::string(shift, 'q') + every;
    std::string folded = "kept";
    AppendFolded(text, folded);
    ASSERT_EQ(folded.size(), 4 + text.size());
    EXPECT_EQ(folded.substr(0, 4), "kept");
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      const char expected = byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 32) : text[i];
      ASSERT_EQ(folded[4 + i], expected) << "byte " << static_cast<int>(byte) << " shifted " << shift;
    }
  }
}

}  // namespace
}  // namespace keldora::testing
