#include "alloys/alloy_picker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "grades/alloy_file_fixture.h"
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
  EXPECT_FALSE(CurrentAlloy.has_value()) << "the choice is open while the picker waits";
}

struct MatchCase {
  std::string typed;
  int row;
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
    EXPECT_FALSE(CurrentAlloy.has_value());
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
    EXPECT_FALSE(CurrentAlloy.has_value());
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

// The bundled data: 27 classic grades, then the 19 modern ones from row 28 on.
constexpr int kRow2205 = 28;
constexpr int kRow316L = 13;
constexpr int kRow15_5PH = 41;

TEST(Picker, ListsTheModernGradesBelowTheAnswerUnderTheirOwnHeading) {
  ProgramRun run(RunFolder());
  run.Keys("j").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Row(12), " 431                 440C                17-4P                                  ") << shot.Dump();
  for (const int row : {13, 14, 19, 20}) EXPECT_EQ(shot.Row(row), std::string(80, ' ')) << "row " << row;
  EXPECT_EQ(shot.Row(16), "  Modern grades on file:" + std::string(56, ' '));
  EXPECT_EQ(shot.Row(17), " 2205    2304    2507    2101    904L    6Mo     316Ti   317L    309S    310S   ");
  EXPECT_EQ(shot.Row(18), " 304H    316H    XM-19   15-5PH  17-7PH  410S    439     441     444            ");
}

// More modern grades than three rows hold are listed thirty at a time; + and - turn the page,
// round at the ends, and a grade is chosen from any page.
TEST(Picker, ListsManyModernGradesAPageAtATime) {
  TempFolder folder;
  WriteDesignations(folder);
  std::vector<AlloyRow> modern;
  for (int k = 1; k <= 65; ++k) modern.push_back(Designated("M" + std::to_string(k)));
  folder.Write("YOVAMODERN", FileOf(modern));
  ProgramRun run(folder.path());
  run.Keys("j").Snap().Line("+").Snap().Line("+").Snap().Line("+").Snap().Line("-").Snap().Line("m64").Snap().Run();
  const struct {
    const char* heading;
    const char* first;  // the page's first row
    const char* last;   // its third row
  } pages[] = {
      {"Modern grades 1-30 of 65 (+ or - turns the page):", " M1      M2 ", " M21     M22 "},
      {"Modern grades 31-60 of 65 (+ or - turns the page):", " M31     M32 ", " M51     M52 "},
      {"Modern grades 61-65 of 65 (+ or - turns the page):", " M61     M62 ", "            "},
      {"Modern grades 1-30 of 65 (+ or - turns the page):", " M1      M2 ", " M21     M22 "},
      {"Modern grades 61-65 of 65 (+ or - turns the page):", " M61     M62 ", "            "},
  };
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    const Shot& shot = run.ShotAt(i);
    EXPECT_EQ(shot.Text(16, 3, 50).substr(0, std::string(pages[i].heading).size()), pages[i].heading) << shot.Dump();
    EXPECT_EQ(shot.Text(17, 1, static_cast<int>(std::string(pages[i].first).size())), pages[i].first) << shot.Dump();
    EXPECT_EQ(shot.Text(19, 1, static_cast<int>(std::string(pages[i].last).size())), pages[i].last) << shot.Dump();
    EXPECT_EQ(shot.Text(20, 1, 80), std::string(80, ' ')) << "no complaint about " << i;
  }
  EXPECT_EQ(run.ShotAt(5).Text(2, 30, 24), "Keldora - Typical Values") << run.ShotAt(5).Dump();
}

TEST(Picker, ChoosesAGradeByAnyOfItsDesignations) {
  const MatchCase cases[] = {
      {"2205", kRow2205},  {"S32205", kRow2205}, {"s32205", kRow2205}, {"1.4462", kRow2205},
      {"S 32205", kRow2205},  // blanks inside a designation do not matter
      {"S31603", kRow316L}, {"1.4404", kRow316L},
      {"15-5ph", kRow15_5PH}, {"XM-12", kRow15_5PH},  // its other name
      {"22-5-3 Duplex", kRow2205},                  // its common name
      {"SUS316L", kRow316L}, {"022Cr17Ni12Mo2", kRow316L}, {"x2crnimo17122", kRow316L},  // JIS, GB/T, EN name
      {"S31803", kRow2205},                         // comparable only
      {"303se", 6},                                 // the classic designations first, as typed
  };
  for (const MatchCase& test : cases) {
    ProgramRun run(RunFolder());
    run.Keys("j").Line(test.typed).Run();
    EXPECT_EQ(CurrentAlloy, test.row) << "typed \"" << test.typed << "\"";
  }
}

TEST(Picker, BlanksAroundAndSharedNumbersAreRefused) {
  const struct {
    std::string typed;
    std::string message;
  } cases[] = {
      {" S32205", "You did not mean Alloy  S32205!   Try again!"},
      {"1.4462 ", "You did not mean Alloy 1.4462 !   Try again!"},
      {"S99999", "You did not mean Alloy S99999!   Try again!"},
      {"1.4833", "Alloy 1.4833 could be 309 or 309S!   Try again!"},
      {" SUS304", "You did not mean Alloy  SUS304!   Try again!"},
  };
  for (const auto& test : cases) {
    ProgramRun run(RunFolder());
    run.Keys("j").Line(test.typed).Snap().Run();
    const Shot& shot = run.ShotAt(0);
    EXPECT_EQ(shot.Text(20, 15, static_cast<int>(test.message.size())), test.message) << shot.Dump();
    EXPECT_FALSE(CurrentAlloy.has_value());
  }
}

}  // namespace
}  // namespace keldora::testing

namespace keldora::testing {
namespace {

// A folder with everything the program reads.
void CopyRunFolder(const TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(RunFolder()))
    if (entry.is_regular_file()) folder.CopyFromRunFolder(entry.path().filename().string());
}

// Conditions at the alloy list list the grades that meet them, best first by the first key,
// over the list; a designation typed then opens as usual.
TEST(PickerConditions, ListsTheMatchesBestFirstAndThenOpensOne) {
  TempFolder folder;
  CopyRunFolder(folder);
  ProgramRun run(folder.path());
  run.Keys("j").Line("pren>=32 family=duplex").Snap().Line("chromium_pct>24").Snap();
  run.Line("bogus=1").Snap().Key(kEnterKey).Line("2507").Snap().Keys(" ").Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& duplex = run.ShotAt(0);
  EXPECT_EQ(duplex.Row(4).substr(0, 50), std::string("  Grades with pren>=32 family=duplex, best first: ")) << duplex.Dump();
  EXPECT_EQ(duplex.Row(6).substr(0, 32), std::string(" 2507   42.68    2205   35.945  ")) << duplex.Dump();
  EXPECT_EQ(duplex.Row(7), std::string(80, ' ')) << "the list of all grades is gone";
  EXPECT_EQ(duplex.Row(17), std::string(80, ' ')) << duplex.Dump();
  const Shot& chromium = run.ShotAt(1);
  EXPECT_EQ(chromium.Row(6).substr(0, 16), std::string(" 310    25      ")) << chromium.Dump() << "ties in the list's order";
  EXPECT_NE(chromium.Row(6).find("2507"), std::string::npos);
  const Shot& refused = run.ShotAt(2);
  EXPECT_NE(refused.Row(20).find("No condition key is named bogus!   Try again!"), std::string::npos) << refused.Dump();
  EXPECT_NE(run.ShotAt(3).Dump().find("UNS: S32750"), std::string::npos) << "the sheet of 2507" << run.ShotAt(3).Dump();
  EXPECT_EQ(run.ShotAt(3).Row(4).find("Grades with"), std::string::npos) << "the sheet, not the list" << run.ShotAt(3).Dump();
}

TEST(PickerConditions, TheHelpPageShowsEveryKeyWithAnExample) {
  TempFolder folder;
  CopyRunFolder(folder);
  ProgramRun run(folder.path());
  run.Keys("j").Key(kF1Key).Snap().Keys("x").Snap().Keys("x").Snap().Keys("x").Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const std::string pages = run.ShotAt(0).Dump() + run.ShotAt(1).Dump() + run.ShotAt(2).Dump();
  for (const char* example : {"pren>=", "family=", "chromium_pct>=", "yield_strength_psi>=", "designation="})
    EXPECT_NE(pages.find(example), std::string::npos) << example << pages;
}

}  // namespace
}  // namespace keldora::testing
