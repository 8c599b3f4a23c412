#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "console/keyboard.h"
#include "console/console_fixture.h"

namespace keldora::testing {
namespace {

using LineInput = ConsoleTest;

TEST_F(LineInput, EditsEchoesAndEndsTheLine) {
  SetColors(0, 7);
  MoveCursor(15, 25);
  keys_.Type("304x\b\x1b""316L");
  keys_.keys.push_back(ExtendedKey(kScanLeft));  // ignored
  keys_.Type("\r");
  EXPECT_EQ(ReadLineWithPrompt(" Select Alloy, or 0 to End "), "316L");
  EXPECT_EQ(RowText(15).substr(24, 33), " Select Alloy, or 0 to End 316L  ");
  EXPECT_EQ(AttributeAt(15, 52), 0x70);
  EXPECT_EQ(CursorRow(), 16);
  EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(LineInput, BackspaceFollowsAWrappedEcho) {
  MoveCursor(3, 78);
  keys_.Type("abcd\b\b\b\r");
  EXPECT_EQ(ReadLineWithPrompt(""), "a");
  EXPECT_EQ(RowText(3).substr(77), "a  ");
  EXPECT_EQ(RowText(4).substr(0, 2), "  ");
}

TEST_F(LineInput, BackspaceOnRow25WhichNeverScrolls) {
  MoveCursor(25, 79);
  keys_.Type("abc\b\b\b\r");  // "c" wraps and scrolls rows 1-24; row 25 stays
  EXPECT_EQ(ReadLineWithPrompt(""), "");
  EXPECT_EQ(RowText(25).substr(78), "  ");
  EXPECT_EQ(RowText(24), std::string(80, ' '));
}

TEST_F(LineInput, LineLengthIsBounded) {
  keys_.Type(std::string(1000, '7') + "\r");
  EXPECT_EQ(ReadLineWithPrompt("").size(), kMaxLineLength);
}

TEST(AnswerConversion, Numbers) {
  struct Case {
    const char* line;
    bool good;
    float value;
  };
  const Case cases[] = {
      {"", true, 0},      {"   ", true, 0},  {"12.5", true, 12.5f}, {"  -3  ", true, -3},
      {"1E2", true, 100}, {"abc", false, 0}, {"12,5", false, 0},   {"12abc", false, 0},
  };
  for (const Case& c : cases) {
    float value = -1;
    EXPECT_EQ(ConvertNumberAnswer(c.line, value), c.good) << "'" << c.line << "'";
    if (c.good) {
      EXPECT_EQ(value, c.value) << "'" << c.line << "'";
    }
  }
}

TEST(AnswerConversion, Texts) {
  struct Case {
    const char* line;
    bool good;
    const char* text;
  };
  const Case cases[] = {
      {"  12  ", true, "12"},       {"", true, ""},           {"two, words", false, ""},
      {"\" a, b \"", true, " a, b "}, {"\"ab\" x", false, ""}, {"\"open", true, "open"},
      {"0.0808", true, "0.0808"},
  };
  for (const Case& c : cases) {
    std::string text = "?";
    EXPECT_EQ(ConvertTextAnswer(c.line, text), c.good) << "'" << c.line << "'";
    if (c.good) {
      EXPECT_EQ(text, c.text) << "'" << c.line << "'";
    }
  }
}

TEST_F(LineInput, BadAnswerIsAskedAgain) {
  SetColors(7, 1);
  MoveCursor(3, 1);
  keys_.Type("abc\r\r");
  EXPECT_EQ(AskValue(" Enter length in feet", kNumberAnswer), 0.0f);
  // Enter's own line end is the first one: the complaint stands right below the answer.
  EXPECT_EQ(RowText(3).substr(0, 27), " Enter length in feet? abc ");
  EXPECT_EQ(RowText(4).substr(0, 16), "Redo from start ");
  EXPECT_EQ(RowText(5).substr(0, 23), " Enter length in feet? ");
  EXPECT_EQ(RowText(6), std::string(80, ' '));
  EXPECT_EQ(CursorRow(), 6);
}


TEST_F(LineInput, PromptWrapsByCharacterAndEnterScrollsOnTheBottomRow) {
  SetColors(7, 1);
  MarkRows();
  MoveCursor(24, 75);
  keys_.Type("ab\r");
  EXPECT_EQ(ReadLineWithPrompt("0123456789"), "ab");
  // The prompt's wrap and the Enter each scrolled rows 1-24 by one.
  EXPECT_EQ(RowText(22).substr(74), "012345");
  EXPECT_EQ(RowText(23).substr(0, 7), "6789ab ");
  EXPECT_EQ(RowText(24), std::string(80, ' '));
  EXPECT_EQ(RowText(25)[0], 'Y');
  EXPECT_EQ(CursorRow(), 24);
  EXPECT_EQ(CursorColumn(), 1);
}

}  // namespace
}  // namespace keldora::testing
