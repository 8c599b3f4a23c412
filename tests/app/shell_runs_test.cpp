#include <gtest/gtest.h>

#include "support/program_harness.h"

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

TEST(ExitScreen, LinesMoveUpOneRowWhenTheLastLineEndScrolls) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ExitStatus(), 0);
  const Shot& shot = run.Final();
  EXPECT_EQ(shot.Text(4, 18, 43), "For information on stainless steel products") << shot.Dump();
  EXPECT_EQ(shot.Text(5, 18, 40), "   or other nickel containing materials,");
  EXPECT_EQ(shot.Text(7, 18, 36), "         do not hesitate to contact:");
  for (const int row : {1, 2, 3, 6, 8, 9, 16, 21, 24, 25}) EXPECT_EQ(shot.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(shot.Text(10, 24, 8), "Yovanine");
  EXPECT_EQ(shot.Text(13, 24, 11), "Telephone: ");
  EXPECT_EQ(shot.Text(14, 24, 11), "Fax:       ");
  EXPECT_EQ(shot.Text(15, 24, 11), "Telex:     ");
  EXPECT_NE(shot.Text(13, 35, 1), " ");
  EXPECT_EQ(shot.Foreground(4, 18), 15);
  EXPECT_EQ(shot.Row(22).substr(0, 78),
            " For questions dealing with the program, or its operation, please contact the ");
  EXPECT_EQ(shot.Row(23).substr(0, 23), "   software developer, ");
  EXPECT_NE(shot.Row(23)[74], ' ');  // 75 characters in all
  EXPECT_EQ(shot.Row(23).substr(75), "     ");
  EXPECT_EQ(shot.Foreground(22, 2), 7);
  EXPECT_EQ(shot.Background(24, 1), 1);
  EXPECT_EQ(shot.image.cursor_row, 24);
  EXPECT_EQ(shot.image.cursor_column, 1);
}

}  // namespace
}  // namespace keldora::testing
