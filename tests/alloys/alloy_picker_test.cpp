#include "alloys/alloy_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloy_file_fixture.h"
#include "kit/screen_kit.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

// 27 designations: a six-character one, one with lower-case letters, and 304 twice.
const std::vector<std::string> kDesignations = {
    "201", "202", "301", "302", "303", "303Se", "304", "304L", "305", "308", "309", "310", "314",
    "316", "316L", "317", "321", "347", "403", "405", "410", "416", "420", "430", "17-4PH",
    "440C", "304"};

void WriteDesignations(const TempFolder& folder) {
  std::vector<AlloyRow> rows;
  for (const std::string& designation : kDesignations) rows.push_back(Designated(designation));
  WriteAlloyFile(folder, rows);
}

TEST(Picker, ListsDesignationsInFourColumnsAndPromptsInBlackOnWhite) {
  TempFolder folder;
  WriteDesignations(folder);
  ProgramRun run(folder.path());
  run.Keys("j").Keys("31").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Text(4, 1, 33), "  Alloys on file are as follows: ") << shot.Dump();
  EXPECT_EQ(shot.Row(5), std::string(80, ' '));
  const std::vector<std::pair<int, std::string>> rows = {
      {6, " 201                 202                 301                 302                "},
      {7, " 303                 303Se               304                 304L               "},
      {11, " 410                 416                 420                 430                "},
      {12, " 17-4P               440C                304                                    "},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(shot.Row(row), text) << "row " << row;
  EXPECT_EQ(shot.Text(15, 20, 34), "      Select Alloy, or 0 to End 31");
  EXPECT_EQ(shot.Background(15, 24), 1);
  for (const int column : {25, 51, 52, 53}) {
    EXPECT_EQ(shot.Foreground(15, column), 0) << "column " << column;
    EXPECT_EQ(shot.Background(15, column), 7) << "column " << column;
  }
  EXPECT_FALSE(shot.image.cursor_visible) << "the prompt reads with the cursor hidden";
  EXPECT_EQ(CurrentAlloy, 99) << "the choice is open while the picker waits";
}

struct MatchCase {
  std::string typed;
  float row;
};

TEST(Picker, MatchesWholeDesignationWithoutRegardToLetterCase) {
  const MatchCase cases[] = {
      {"303se", 6}, {"303SE", 6}, {"303Se", 6}, {"304l", 8}, {"17-4ph", 25},
      {"304", 7},  // the lower of two equal rows
      {"440C", 26},
  };
  for (const MatchCase& test : cases) {
    TempFolder folder;
    WriteDesignations(folder);
    ProgramRun run(folder.path());
    run.Keys("j").Line(test.typed).Run();
    EXPECT_EQ(CurrentAlloy, test.row) << "typed \"" << test.typed << "\"";
    EXPECT_EQ(MenuChoice, test.typed);
  }
}

TEST(Picker, ComplainsAboutAnythingElseAndAsksAgain) {
  // Blanks count, 0 only ends alone, and a six-character designation needs all six.
  for (const std::string typed : {" 304", "304 ", "00", "O", "17-4P", "3O4"}) {
    TempFolder folder;
    WriteDesignations(folder);
    ProgramRun run(folder.path());
    run.Keys("j").Line(typed).Snap().Keys(" ").Snap().Run();
    const Shot& message = run.ShotAt(0);
    const std::string expected = "You did not mean Alloy " + typed + "!   Try again!";
    EXPECT_EQ(message.Text(20, 15, static_cast<int>(expected.size())), expected)
        << "typed \"" << typed << "\"\n" << message.Dump();
    EXPECT_EQ(message.Foreground(20, 15), 7);
    EXPECT_EQ(message.Foreground(20, 37), 7);
    EXPECT_EQ(message.Foreground(20, 38), 15);
    EXPECT_EQ(message.Background(20, 38), 1);
    EXPECT_EQ(message.Foreground(20, static_cast<int>(15 + expected.size() - 1)), 15);
    EXPECT_EQ(message.Text(25, 26, 31), " Touch <SPACE BAR> to continue ");

    const Shot& again = run.ShotAt(1);
    EXPECT_EQ(again.Text(15, 25, 27), " Select Alloy, or 0 to End ") << again.Dump();
    EXPECT_EQ(again.Text(15, 52, 20), std::string(20, ' ')) << "the old answer is erased";
    EXPECT_EQ(again.Text(20, 15, static_cast<int>(expected.size())), expected);
    EXPECT_EQ(again.Row(25), std::string(80, ' '));
    EXPECT_EQ(CurrentAlloy, 99);
  }
}

TEST(Picker, EnterAloneOrZeroReturnsToTheMenu) {
  for (const std::string typed : {"", "0"}) {
    TempFolder folder;
    WriteDesignations(folder);
    ProgramRun run(folder.path());
    run.Keys("j").Line(typed).Snap().Keys("q").Run();
    ASSERT_TRUE(run.Ended()) << "typed \"" << typed << "\"";
    EXPECT_EQ(run.ShotAt(0).Text(2, 38, 7), "Keldora") << run.ShotAt(0).Dump();
    EXPECT_EQ(CurrentAlloy, 0);
  }
}

TEST(Picker, ZeroFilledFileListsUnmatchableDesignations) {
  TempFolder folder;  // no alloy file: it is created empty and every record reads as zeros
  ProgramRun run(folder.path());
  run.Keys("j").Line("304").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  for (const int column : {2, 22, 42, 62})
    EXPECT_EQ(shot.Text(6, column, 5), std::string(5, '\0')) << "column " << column;
  EXPECT_EQ(shot.Text(12, 42, 5), std::string(5, '\0'));
  EXPECT_EQ(shot.Text(12, 62, 5), std::string(5, ' '));
  EXPECT_EQ(shot.Text(20, 15, 40), "You did not mean Alloy 304!   Try again!") << shot.Dump();
}

}  // namespace
}  // namespace keldora::testing
