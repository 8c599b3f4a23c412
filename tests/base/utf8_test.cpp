#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp437.h"
#include "base/exit_notes.h"

namespace keldora {
namespace {

struct DecodeCase {
  std::string bytes;
  char32_t value;      // when well-formed
  std::size_t length;  // 0: refused
};

TEST(Utf8, DecodesWellFormedCharactersAndRefusesTheRest) {
  const DecodeCase cases[] = {
      {"A", U'A', 1},
      {"\xC2\xB5", 0xB5, 2},
      {"\xE2\x94\x80", 0x2500, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\xC0\x80", 0, 0},              // overlong NUL
      {"\xE0\x80\x80", 0, 0},          // overlong
      {"\xED\xA0\x80", 0, 0},          // surrogate U+D800
      {"\xED\xBF\xBF", 0, 0},          // surrogate U+DFFF
      {"\xF4\x90\x80\x80", 0, 0},      // above U+10FFFF
      {"\xE2\x94", 0, 0},              // cut short
      {"\x80", 0, 0},                  // a stray continuation byte
      {"\xE2\x28\x80", 0, 0},          // a lead without its continuation
      {"", 0, 0},
  };
  for (const DecodeCase& test : cases) {
    const auto decoded = DecodeUtf8(test.bytes);
    if (test.length == 0) {
      EXPECT_FALSE(decoded.has_value()) << ::testing::PrintToString(test.bytes);
      continue;
    }
    ASSERT_TRUE(decoded.has_value()) << ::testing::PrintToString(test.bytes);
    EXPECT_EQ(decoded->value, test.value) << ::testing::PrintToString(test.bytes);
    EXPECT_EQ(decoded->length, test.length) << ::testing::PrintToString(test.bytes);
  }
}

// The readers of UTF-8 agree: a surrogate is not UTF-8 to the table reader, and the error
// lines take its bytes one by one, showing the one an 8-bit terminal reads as a C1 control.
TEST(Utf8, TheTableReaderAndTheErrorLinesRefuseTheSameSurrogate) {
  std::string out;
  EXPECT_EQ(Utf8ToCp437("a\xED\xA0\x80", out), "is not UTF-8");
  EXPECT_EQ(WithVisibleControls("a\xED\xA0\x80"), "a\xED\xA0\\x80");
  EXPECT_EQ(WithVisibleControls("\xC2\x9B" "2J"), "\\xc2\\x9b2J") << "a C1 control is shown";
}

}  // namespace
}  // namespace keldora
