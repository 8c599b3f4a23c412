#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>

#include "console/console_fixture.h"
#include "console/keyboard.h"
#include "kit/screen_kit.h"

namespace keldora::testing {
namespace {

class ScreenKit : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetScreenKit();
    SetColors(7, 1);
    ClearScreen();
  }
  void TearDown() override {
    ResetScreenKit();
    ConsoleTest::TearDown();
  }
};

TEST_F(ScreenKit, FrameCentresTitlesRoundingHalvesToEven) {
  struct Case {
    const char* screen_title;
    int screen_column;
    const char* header_title;
    int header_column;
  };
  const Case cases[] = {
      {"12-22-2026", 4, "CATEGORIES OF STAINLESS STEELS", 27},
      {"11 characte", 4, "Weight Calculations", 32},
      {"13 characters", 2, "Keldora", 38},
      {"14 characters!", 2, "", 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header_title);
    ScreenTitle = c.screen_title;
    HeaderTitle = c.header_title;
    const long scrolls = Console().scroll_count;
    DrawScreenFrame();
    const std::string row = RowText(2);
    const auto screen = static_cast<std::size_t>(c.screen_column - 1);
    EXPECT_EQ(row.substr(screen, ScreenTitle.size()), ScreenTitle) << row;
    EXPECT_EQ(row.substr(1, screen - 1), std::string(screen - 1, ' '));
    const auto header = static_cast<std::size_t>(c.header_column - 1);
    EXPECT_EQ(row.substr(header, HeaderTitle.size()), HeaderTitle) << row;
    EXPECT_EQ(row.substr(16, header - 16), std::string(header - 16, ' '));
    if (!HeaderTitle.empty()) {
      EXPECT_EQ(AttributeAt(2, c.header_column), 0x1F);
    }
    EXPECT_EQ(RowText(2).substr(66, 14), "\xBA  " + row.substr(69, 8) + "  \xBA");
    EXPECT_EQ(Console().scroll_count, scrolls);  // row 24 is filled without a line end
    EXPECT_EQ(RowText(24), "\xC8" + std::string(78, '\xCD') + "\xBC");
    EXPECT_EQ(CursorRow(), 3);  // after the header title's line end
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_EQ(CurrentAttribute(), 0x17);
  }
}

TEST_F(ScreenKit, BoxesKeepOrSetTheirColours) {
  SetColors(14, 4);
  DrawBox(10, 20, 5, 8);
  EXPECT_EQ(RowText(5).substr(9, 11), "\xC9" + std::string(9, '\xCD') + "\xBB");
  EXPECT_EQ(RowText(6).substr(9, 11), "\xBA" + std::string(9, ' ') + "\xBA");
  EXPECT_EQ(RowText(8).substr(9, 11), "\xC8" + std::string(9, '\xCD') + "\xBC");
  EXPECT_EQ(AttributeAt(8, 20), 0x4E);  // the current colours
  EXPECT_EQ(CurrentAttribute(), 0x4E);

  SetColors(7, 1);
  DrawTitledBox(30, 60, 4, 14, "TITLE");
  EXPECT_EQ(RowText(5).substr(29, 31), "\xBA TITLE" + std::string(23, ' ') + "\xBA");
  EXPECT_EQ(AttributeAt(5, 32), 0x1F);
  EXPECT_EQ(AttributeAt(5, 31), 0x17);
  EXPECT_EQ(RowText(6).substr(29, 31), "\xC7" + std::string(29, '\xC4') + "\xB6");
  EXPECT_EQ(RowText(14).substr(29, 31), "\xC8" + std::string(29, '\xCD') + "\xBC");
  EXPECT_EQ(CurrentAttribute(), 0x17);
  EXPECT_EQ(Console().scroll_count, 0);
}

TEST_F(ScreenKit, PromptsLeaveTheirRowsAsDescribed) {
  keys_.keys = {"\r", ExtendedKey(kScanDown), "p"};
  WaitForSpaceBar();
  EXPECT_EQ(RowText(25), std::string(80, ' '));
  EXPECT_EQ(AttributeAt(25, 26), 0x17);
  EXPECT_EQ(CursorRow(), 25);
  EXPECT_EQ(CursorColumn(), 81);
  EXPECT_TRUE(Console().image.cursor_visible);

  WaitForKeyRow22();
  EXPECT_EQ(RowText(22).substr(25, 31), " Touch <SPACE BAR> to continue ");
  EXPECT_EQ(AttributeAt(22, 26), 0x70);
  EXPECT_EQ(AttributeAt(22, 56), 0x70);
  EXPECT_EQ(CursorRow(), 22);
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CurrentAttribute(), 0x17);
  EXPECT_TRUE(Console().image.cursor_visible);

  MoveCursor(25, 80);
  WriteCharacters("#");
  AskPrintOrContinue();
  EXPECT_EQ(MenuChoice, "P");
  EXPECT_EQ(RowText(25), std::string(79, ' ') + "#");  // column 80 keeps what it held
  EXPECT_EQ(AttributeAt(25, 14), 0x17);
  EXPECT_EQ(CursorColumn(), 80);
  EXPECT_TRUE(Console().image.cursor_visible);
}

TEST_F(ScreenKit, KeysAreUpperCasedLettersOnly) {
  struct Case {
    std::string key;
    std::string choice;
  };
  const Case cases[] = {{"a", "A"}, {"z", "Z"}, {"\x84", "\x84"}, {"{", "{"},
                        {ExtendedKey(kScanUp), ExtendedKey(kScanUp)},
                        {ExtendedKey('h'), ExtendedKey('H')}};  // Alt+F1's scan code is "h"
  for (const Case& c : cases) {
    keys_.keys = {"", c.key};
    ReadMenuKey();
    EXPECT_EQ(MenuChoice, c.choice);
    EXPECT_TRUE(Console().image.cursor_visible);
    keys_.keys = {c.key};
    AskPrintOrContinue();
    EXPECT_EQ(MenuChoice, c.choice);
  }
}

}  // namespace
}  // namespace keldora::testing
