// Help kept within a width: long lines broken at blanks under their own text, and, when the
// width is narrower than the help is written for, paragraphs and descriptions filled again.
#include <gtest/gtest.h>

#include <string>

#include "app/help_layout.h"

namespace keldora::testing {
namespace {

TEST(HelpLayout, LinesAreBrokenUnderTheirTextAndRefilledWhenNarrower) {
  const struct {
    const char* what;
    std::string text;
    int width;
    std::string wrapped;
  } cases[] = {
      {"fits: as written", "  a b c\n", 80, "  a b c\n"},
      {"a paragraph broken at blanks, under its indent", "  one two three four\n", 12, "  one two\n  three four\n"},
      {"a description under its column", "  -x   one two three\n", 16, "  -x   one two\n       three\n"},
      {"narrower: a paragraph's lines are joined first", "  one two\n  three four five\n", 20,
       "  one two three four\n  five\n"},
      {"a new term is no continuation", "  -x   one\n  -y   two\n", 40, "  -x   one\n  -y   two\n"},
      {"nor is a deeper example line", "  For example:\n    keldora grades\n", 40,
       "  For example:\n    keldora grades\n"},
      {"a usage goes on after Usage:", "Usage: keldora aaaa bbbb cccc\n", 20, "Usage: keldora aaaa\n       bbbb cccc\n"},
      {"a word wider than the line stays whole", "  abcdefghijklmnop q\n", 10, "  abcdefghijklmnop\n  q\n"},
      {"at the full width nothing is joined", "  one two\n  three\n", 80, "  one two\n  three\n"},
  };
  for (const auto& test : cases) EXPECT_EQ(Wrapped(test.text, test.width), test.wrapped) << test.what;
}

TEST(HelpLayout, WidthIsTheTerminalsWithinLimits) {
  EXPECT_EQ(HelpWidthFor(0), 80) << "no terminal";
  EXPECT_EQ(HelpWidthFor(60), 60);
  EXPECT_EQ(HelpWidthFor(200), 80);
  EXPECT_EQ(HelpWidthFor(10), 40);
}

}  // namespace
}  // namespace keldora::testing
