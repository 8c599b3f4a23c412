#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_fixture.h"

namespace keldora::testing {
namespace {

using ScreenRules = ConsoleTest;

TEST_F(ScreenRules, FullRowDefersTheWrapWithoutScrolling) {
  struct Case {
    int row;
    const char* filled;
    const char* wrapped;
  };
  const Case cases[] = {
      {24, "ABCDEFGHIJKLMNOPQRSTUVWxY", "BCDEFGHIJKLMNOPQRSTUVWxzY"},
      {25, "ABCDEFGHIJKLMNOPQRSTUVWXx", "BCDEFGHIJKLMNOPQRSTUVWXzx"},
  };
  for (const Case& c : cases) {
    ResetConsole();
    MarkRows();
    MoveCursor(c.row, 1);
    WriteCharacters(std::string(80, 'x'));
    EXPECT_EQ(ColumnOne(), c.filled) << "row " << c.row;
    EXPECT_EQ(CursorRow(), c.row);
    EXPECT_EQ(CursorColumn(), 81);
    EXPECT_EQ(Console().image.cursor_column, 80);
    WriteCharacters("z");  // now the wrap happens, and scrolls rows 1-24
    EXPECT_EQ(ColumnOne(), c.wrapped) << "row " << c.row;
    EXPECT_EQ(CursorRow(), 24);
    EXPECT_EQ(CursorColumn(), 2);
  }
}

TEST_F(ScreenRules, LineEndScrollsTheWindowOnItsBottomRowAndOnRow25) {
  struct Case {
    int window_bottom;
    int start_row;
    const char* marks;
    int row_after;
  };
  const Case cases[] = {
      {24, 25, "BCDEFGHIJKLMNOPQRSTUVWX Y", 24},
      {24, 24, "BCDEFGHIJKLMNOPQRSTUVWX Y", 24},
      {25, 24, "ABCDEFGHIJKLMNOPQRSTUVWXY", 25},
      {25, 25, "BCDEFGHIJKLMNOPQRSTUVWXY ", 25},
  };
  for (const Case& c : cases) {
    ResetConsole();
    if (c.window_bottom == 25) ResetTextWindow();
    MarkRows();
    MoveCursor(c.start_row, 5);
    LineEnd();
    EXPECT_EQ(ColumnOne(), c.marks) << "window 1-" << c.window_bottom << ", row " << c.start_row;
    EXPECT_EQ(CursorRow(), c.row_after);
    EXPECT_EQ(CursorColumn(), 1);
  }
}

TEST_F(ScreenRules, FitRuleMovesPlainTextButNotCharacters) {
  MoveCursor(3, 75);
  PrintText("0123456789");
  EXPECT_EQ(RowText(4).substr(0, 10), "0123456789");
  EXPECT_EQ(RowText(3).substr(74), "      ");
  MoveCursor(5, 75);
  WriteCharacters("0123456789");
  EXPECT_EQ(RowText(5).substr(74), "012345");
  EXPECT_EQ(RowText(6).substr(0, 4), "6789");
}

TEST_F(ScreenRules, TabToWritesBlanksOrEndsTheLine) {
  struct Case {
    int from;
    int to;
    int row_after;
    int column_after;
  };
  const Case cases[] = {{20, 72, 3, 72}, {20, 5, 4, 5}, {2, 0, 4, 1}, {2, -4, 4, 1}, {5, 85, 3, 5}};
  for (const Case& c : cases) {
    ResetConsole();
    SetColors(7, 1);
    MoveCursor(3, c.from);
    TabTo(c.to);
    EXPECT_EQ(CursorRow(), c.row_after) << c.from << " -> " << c.to;
    EXPECT_EQ(CursorColumn(), c.column_after) << c.from << " -> " << c.to;
  }
  ResetConsole();
  SetColors(7, 1);
  MoveCursor(3, 20);
  TabTo(72);
  EXPECT_EQ(AttributeAt(3, 20), 0x17);  // blanks written in the current colours
  EXPECT_EQ(AttributeAt(3, 71), 0x17);
  EXPECT_EQ(AttributeAt(3, 72), 0x07);
}

TEST_F(ScreenRules, ClearingFillsTheWindowInTheCurrentColours) {
  MarkRows();
  SetTextWindow(3, 24);
  SetColors(7, 1);
  ClearTextWindow();
  EXPECT_EQ(ColumnOne(), "AB                      Y");
  EXPECT_EQ(CursorRow(), 3);
  EXPECT_EQ(AttributeAt(10, 10), 0x17);
  ClearScreen();  // the window and row 25, not rows 1 and 2
  EXPECT_EQ(ColumnOne(), "AB                       ");
}

TEST_F(ScreenRules, ColoursMakeTheAttributeByte) {
  SetColors(0, 15);
  EXPECT_EQ(CurrentAttribute(), 0x70);
  SetColors(15);
  EXPECT_EQ(CurrentAttribute(), 0x7F);
  SetColors(20, 1);
  EXPECT_EQ(CurrentAttribute(), 0x94);
  SetColors(32, 1);
  SetColors(7, 16);
  EXPECT_EQ(g_failures, (std::vector<int>{5, 5}));
  EXPECT_EQ(CurrentAttribute(), 0x94);
}

TEST_F(ScreenRules, MovesOutsideTheWindowFail) {
  SetTextWindow(3, 24);
  MoveCursor(2, 1);
  MoveCursor(10, 81);
  MoveCursor(25, 1);  // row 25 is always usable with the key line off
  SetTextWindow(5, 4);
  EXPECT_EQ(g_failures, (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(CursorRow(), 25);
}

TEST_F(ScreenRules, ControlCharactersActInsteadOfShowing) {
  MoveCursor(2, 3);
  WriteCharacters("a\tb");
  EXPECT_EQ(RowText(2).substr(0, 10), "  a     b ");
  MoveCursor(2, 78);
  WriteCharacters("\t");  // 81 is the stop after 73
  EXPECT_EQ(CursorColumn(), 81);
  MoveCursor(5, 5);
  WriteCharacters("\x1e\x1e\x1d\x1c\x1c\x1f");
  EXPECT_EQ(CursorRow(), 4);
  EXPECT_EQ(CursorColumn(), 6);
  WriteCharacters("\x0b");
  EXPECT_EQ(CursorRow(), 1);
  WriteCharacters("\x01\x1b\x08");
  EXPECT_EQ(RowText(1).substr(0, 3), "\x01\x1b\x08");
  WriteCharacters("\x0c");
  EXPECT_EQ(RowText(2), std::string(80, ' '));
  EXPECT_EQ(CursorRow(), 1);
}


TEST_F(ScreenRules, ScrollMovesOnlyTheWindowAndBlanksInTheCurrentColours) {
  MarkRows();
  SetTextWindow(3, 24);
  MoveCursor(24, 5);
  SetColors(0, 7);
  LineEnd();
  EXPECT_EQ(ColumnOne(), "ABDEFGHIJKLMNOPQRSTUVWX Y");
  EXPECT_EQ(AttributeAt(24, 1), 0x70);
  EXPECT_EQ(AttributeAt(23, 1), 0x07);
  EXPECT_EQ(CursorRow(), 24);
  MoveCursor(25, 3);
  LineEnd();  // row 25 scrolls the window too, and stays where it is
  EXPECT_EQ(ColumnOne(), "ABEFGHIJKLMNOPQRSTUVWX  Y");
  EXPECT_EQ(CursorRow(), 24);
}

}  // namespace
}  // namespace keldora::testing
