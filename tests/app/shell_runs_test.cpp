#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_harness.h"
#include "support/screen_picture.h"

namespace keldora::testing {
namespace {

std::string PageLine(int number) {
  std::string line = "Line " + std::to_string(number);
  line.resize(80, number % 2 ? '.' : '-');
  return line;
}

std::vector<std::string> PageLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(PageLine(i));
  return lines;
}

TEST(Introduction, PagesFillTheScreenAndWaitForAKey) {
  TempFolder folder;
  folder.WriteLines("Intro2.TXT", PageLines(30));
  folder.WriteLines("INTRO3.txt", PageLines(5));
  ProgramRun run(folder.path());
  run.Keys("a").Snap().Keys(" ").Snap().Key(kEnterKey).Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& first = run.ShotAt(0);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(first.Row(row), PageLine(row)) << first.Dump();
  EXPECT_EQ(first.Text(25, 26, 31), " Touch <SPACE BAR> to continue ");
  EXPECT_EQ(first.Foreground(25, 26), 0);
  EXPECT_EQ(first.Background(25, 26), 7);
  EXPECT_FALSE(first.image.cursor_visible);
  const Shot& second = run.ShotAt(1);
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(second.Row(row), PageLine(row));
  for (int row = 6; row <= 24; ++row) EXPECT_EQ(second.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(run.ShotAt(2).Text(2, 38, 7), "Keldora");  // back in the menu
}

TEST(Letters, UnboundKeysSoundOrStaySilent) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.Snap().Keys("1").Snap().Key(kEnterKey).Key(kEscapeKey).Key(kUpKey).Key(kF1Key).Keys(" ").Snap();
  run.Keys("u").Snap().Keys("Z").Snap().Keys("[").Snap().Keys("\x80").Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_TRUE(run.TonesBetween(0, 2).empty());
  EXPECT_EQ(run.ShotAt(2).image.cells, run.ShotAt(0).image.cells);
  for (std::size_t shot = 2; shot < 6; ++shot)
    EXPECT_EQ(run.TonesBetween(shot, shot + 1), TopCueTones()) << "key " << shot - 1;
  EXPECT_EQ(run.ShotAt(6).image.cells, run.ShotAt(0).image.cells);
}

TEST(ErrorTrap, MissingIntroductionEndsAfterAKey) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.Keys("A").Snap().Keys(" ").Snap().Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ExitStatus(), 1);
  EXPECT_EQ(run.ExitNotes(),
            std::vector<std::string>{"Intro2.TXT: file not found in " + folder.path().string()});
  EXPECT_EQ(run.Shots().size(), 1u);  // nothing is asked after the key
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Row(10).substr(0, 48), "   Your computer informs me that it lost a file.") << shot.Dump();
  EXPECT_EQ(shot.Row(11).substr(0, 66),
            "   This is serious business. You will have to restart the program,");
  EXPECT_EQ(shot.Row(12).substr(0, 43), "   or try to restart with a backup diskette");
  EXPECT_EQ(shot.Foreground(10, 4), 15);
  EXPECT_EQ(shot.Text(22, 26, 31), " Touch <SPACE BAR> to continue ");
  for (const int row : {1, 2, 9, 13, 21, 24, 25}) EXPECT_EQ(shot.Row(row), std::string(80, ' ')) << row;
}

TEST(ErrorTrap, EmptyIntroductionIsAnUnexpectedFailure) {
  TempFolder folder;
  folder.Write("Intro2.TXT", "");
  ProgramRun run(folder.path());
  run.Keys("A").Snap().Keys(" ").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ExitStatus(), 1);
  EXPECT_EQ(run.ExitNotes(),
            std::vector<std::string>{"Intro2.TXT: unexpected end of file in " + folder.path().string()});
  EXPECT_TRUE(run.Shots().empty());  // ends at once, no wait
  const Shot& shot = run.Final();
  EXPECT_EQ(shot.Row(10).substr(0, 48), "   A mysterious bug has crept into this program.") << shot.Dump();
  EXPECT_EQ(shot.Row(12).substr(0, 40), "   Please contact the diskette supplier.");
  EXPECT_EQ(shot.Row(14).substr(0, 29), "   and report error code  62 ");
  EXPECT_EQ(shot.Row(11), std::string(80, ' '));
}

// The farewell page as it stands when the program has ended without viewing a document: the
// line end after the developer line, on row 24 of the window rows 1 to 24, has moved every
// line up one row.
const ScreenPicture kExitScreen = {
    "",
    "",
    "",
    "                 For information on stainless steel products",
    "                    or other nickel containing materials,",
    "",
    "                          do not hesitate to contact:",
    "",
    "",
    "                       Yovanine",
    "                       1400 Meridian Quay, Suite 9",
    "                       Port Calder, Ontario, Canada  X0X 0X0",
    "                       Telephone: (555) 010-4477",
    "                       Fax:       (555) 010-4478",
    "                       Telex:     06-000000",
    "",
    "",
    "",
    "",
    "",
    "",
    " For questions dealing with the program, or its operation, please contact the",
    "   software developer, Orly Fennick, 40 Tamsin Lane, Port Calder ON X0X 0X0",
    "",
    "",
};

// The panel in bright white, all of each text written; the rest light grey, all on blue.
const ColourPicture kExitColours = {
    {{'.', 7, 1}, {'W', 15, 1}},
    {
        "",
        "",
        "",
        ".................WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        ".................WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        "",
        ".................WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        "",
        "",
        ".......................WWWWWWWW",
        ".......................WWWWWWWWWWWWWWWWWWWWWWWWWWW",
        ".......................WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        ".......................WWWWWWWWWWWWWWWWWWWWWWWWW",
        ".......................WWWWWWWWWWWWWWWWWWWWWWWWW",
        ".......................WWWWWWWWWWWWWWWWWWWW",
        "", "", "", "", "", "", "", "", "", "",
    },
};

// After a document the window is rows 1 to 25 and that line end only moves the cursor down:
// the same page one row lower.
TEST(ExitScreen, IsTheWholeFarewellPage) {
  struct Case {
    bool after_document;
    int rows_lower;
  };
  for (const Case test : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(test.after_document ? "after a document" : "at once");
    TempFolder folder;
    folder.WriteLines("ECONOMIC.TXT", {"A line"});
    ProgramRun run(folder.path());
    if (test.after_document) run.Keys("d").Key(kEnterKey);
    run.Keys("q").Run();
    ASSERT_TRUE(run.Ended());
    EXPECT_EQ(run.ExitStatus(), 0);
    ScreenPicture screen = kExitScreen;
    ColourPicture colours = kExitColours;
    for (int i = 0; i < test.rows_lower; ++i) {
      screen.insert(screen.begin(), "");
      screen.pop_back();
      colours.rows.insert(colours.rows.begin(), "");
      colours.rows.pop_back();
    }
    const Shot& shot = run.Final();
    EXPECT_EQ(PictureDifference(shot, screen), "");
    EXPECT_EQ(ColourDifference(shot, colours), "");
    EXPECT_EQ(shot.image.cursor_row, 24 + test.rows_lower);
    EXPECT_EQ(shot.image.cursor_column, 1);
  }
}

}  // namespace
}  // namespace keldora::testing
