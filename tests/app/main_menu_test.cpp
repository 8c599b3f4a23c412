#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "support/program_harness.h"

namespace keldora::testing {
namespace {

TEST(MainMenu, ShowsDateClockAndTopics) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.Snap().Idle(2).Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ExitStatus(), 0);
  const Shot& menu = run.ShotAt(0);
  EXPECT_EQ(menu.Text(2, 4, 10), "12-22-2026") << menu.Dump();
  EXPECT_EQ(menu.Text(2, 70, 8), "09:30:00");
  EXPECT_EQ(menu.Text(2, 38, 7), "Keldora");
  EXPECT_EQ(run.ShotAt(1).Text(2, 70, 8), "09:30:02");
}

// The menu screen built from its description, independently of the drawing code.
class MenuPicture {
 public:
  MenuPicture() {
    for (auto& row : text_) row = std::string(80, ' ');
    for (auto& row : bright_) row = std::string(80, '.');
  }
  void Put(int row, int column, const std::string& text, bool bright = false) {
    text_[Index(row)].replace(static_cast<std::size_t>(column - 1), text.size(), text);
    if (bright) bright_[Index(row)].replace(static_cast<std::size_t>(column - 1), text.size(), text.size(), 'B');
  }
  void Box(int left, int right, int top, int bottom) {
    const std::string rule(static_cast<std::size_t>(right - left - 1), '\xCD');
    Put(top, left, "\xC9" + rule + "\xBB");
    Put(bottom, left, "\xC8" + rule + "\xBC");
    for (int row = top + 1; row < bottom; ++row) {
      Put(row, left, "\xBA");
      Put(row, right, "\xBA");
    }
  }
  const std::string& Text(int row) const { return text_[Index(row)]; }
  const std::string& Bright(int row) const { return bright_[Index(row)]; }

 private:
  static std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }
  std::array<std::string, 25> text_;
  std::array<std::string, 25> bright_;
};

MenuPicture ExpectedMenu() {
  MenuPicture menu;
  const std::string d14(14, '\xCD'), d50(50, '\xCD'), d12(12, '\xCD');
  menu.Put(1, 1, "\xC9" + d14 + "\xCB" + d50 + "\xCB" + d12 + "\xBB");
  menu.Put(2, 1, "\xBA");
  menu.Put(2, 4, "12-22-2026");
  menu.Put(2, 16, "\xBA");
  menu.Put(2, 38, "Keldora", true);
  menu.Put(2, 67, "\xBA");
  menu.Put(2, 70, "09:30:00");
  menu.Put(2, 80, "\xBA");
  menu.Put(3, 1, "\xCC" + d14 + "\xCA" + d50 + "\xCA" + d12 + "\xB9");
  for (int row = 4; row <= 23; ++row) {
    menu.Put(row, 1, "\xBA");
    menu.Put(row, 80, "\xBA");
  }
  menu.Put(24, 1, "\xC8" + std::string(78, '\xCD') + "\xBC");
  const char* topics[] = {
      " \xDA A. Introduction",          " \xB3 B. The Stainless Steel Family",
      " \xB3 C. Categories of Stainless", " \xC0 D. Economic Considerations",
      " \xDA E. Alloy Composition",     " \xB3 F. Corrosion Resistance",
      " \xB3 G. High Temperature Properties", " \xB3 H. Forms, Finishes and Structural",
      " \xB3 I. Cryogenic Properties",  " \xC0 J. Properties by Alloy ",
      " \xDA K. Heat Treating",         " \xB3 L. Cleaning",
      " \xB3 M. Machining",             " \xB3 N. Cold Working",
      " \xB3 O. Forming",               " \xC0 P. Welding, Soldering and Brazing",
      " \xDA R. Specifications and Codes", " \xB3 S. Foreign Alloy Equivalents",
      " \xC0 T. Estimating Weights by Alloys",
  };
  int row = 3;
  for (const char* topic : topics) menu.Put(++row, 18, topic);
  menu.Put(5, 4, "INTRODUCTION");
  menu.Put(10, 4, "  PROPERTIES");
  menu.Put(16, 4, " FABRICATION");
  menu.Put(21, 3, "SPECIFICATIONS");
  menu.Put(22, 5, "& WEIGHTS");
  menu.Put(23, 18, "   Q. QUIT", true);

  menu.Box(55, 78, 4, 13);
  menu.Put(5, 56, "   Program provided");
  menu.Put(6, 56, "        by the");
  menu.Put(7, 56, "  Yovanine", true);
  menu.Put(8, 56, std::string(12, ' ') + " - ", true);
  menu.Put(8, 71, "YOVA", true);
  menu.Put(10, 58, " YOVA ", true);
  menu.Put(10, 64, "assumes no");
  menu.Put(11, 56, " liability for misuse,");
  menu.Put(12, 56, " errors, or omissions.");

  menu.Box(58, 75, 17, 23);
  menu.Put(18, 61, " Press the", true);
  menu.Put(19, 62, "Letter key", true);
  menu.Put(20, 60, " corresponding", true);
  menu.Put(21, 63, "to your", true);
  menu.Put(22, 62, "Selection", true);

  menu.Put(24, 62, "[ Release 1.00 ]");
  menu.Put(24, 4, "[");
  menu.Put(24, 5, " YOVA", true);
  menu.Put(24, 10, " ]");
  return menu;
}

TEST(MainMenu, WholeScreenCharactersAndColours) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.Snap().Keys("u").Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const MenuPicture expected = ExpectedMenu();
  const Shot& shot = run.ShotAt(0);
  for (int row = 1; row <= 25; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(shot.Row(row), expected.Text(row)) << shot.Dump();
    std::string bright;
    for (int column = 1; column <= 80; ++column) {
      EXPECT_EQ(shot.Background(row, column), 1) << "column " << column;
      const int foreground = shot.Foreground(row, column);
      EXPECT_TRUE(foreground == 7 || foreground == 15) << "column " << column;
      bright += foreground == 15 ? 'B' : '.';
    }
    EXPECT_EQ(bright, expected.Bright(row));
  }
  EXPECT_FALSE(shot.image.cursor_visible);  // hidden while the clock runs
  EXPECT_EQ(run.ShotAt(1).image.cells, shot.image.cells);  // an unbound letter redraws the same
}

TEST(MainMenu, DateStaysAsAtStartUpPastMidnight) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.StartAt({2026, 12, 31, 23, 59, 59, 0}).Idle(2).Keys("u").Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Text(2, 4, 10), "12-31-2026") << shot.Dump();
  EXPECT_EQ(shot.Text(2, 70, 8), "00:00:01");
}

}  // namespace
}  // namespace keldora::testing
