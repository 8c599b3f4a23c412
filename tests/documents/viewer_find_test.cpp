#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "support/padded.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

// The bright cells of the text window, as "row:first-last" for each run.
std::string BrightRuns(const Shot& shot) {
  std::string runs;
  for (int row = 3; row <= 24; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (shot.Foreground(row, column) != 15 || (column > 1 && shot.Foreground(row, column - 1) == 15)) continue;
      int last = column;
      while (last < 80 && shot.Foreground(row, last + 1) == 15) ++last;
      runs += std::to_string(row) + ":" + std::to_string(column) + "-" + std::to_string(last) + " ";
    }
  }
  return runs;
}

// "/" finds the next line holding the words after the top line, "n" the next and "N" the
// previous one, going round the ends with the rising cue; nothing found sounds the falling
// cue and leaves the page; the marks stay until the page moves by another key.
TEST(ViewerFind, SlashNextAndPreviousGoRoundTheEnds) {
  TempFolder folder;
  std::vector<std::string> lines;
  for (int i = 1; i <= 100; ++i) lines.push_back("Document line " + std::to_string(i));
  lines[9] = "alpha one";
  lines[49] = "ALPHA two and alpha";
  lines[89] = "Alphabet three";
  folder.WriteLines("ECONOMIC.TXT", lines);

  const struct {
    std::string keys;  // the last key of each is what the step is about
    int top;           // the slot on row 3
    std::string bright;
    Cue cue;
    std::string row25 = {};  // what row 25 says instead of the key line
  } steps[] = {
      {"n", 1, "", Cue::kNone},  // no words asked for yet: no meaning, no sound
      {"N", 1, "", Cue::kNone},
      {"/alpha\r", 10, "3:2-6 ", Cue::kNone},
      {"n", 50, "3:2-6 3:16-20 ", Cue::kNone},
      {"n", 81, "12:2-6 ", Cue::kNone},  // line 90 on the last full page
      {"n", 10, "3:2-6 ", Cue::kTop},
      {"N", 81, "12:2-6 ", Cue::kTop},
      {"N", 50, "3:2-6 3:16-20 ", Cue::kNone},
      {"/zebra\r", 50, "3:2-6 3:16-20 ", Cue::kEnd, Padded(" Not found: zebra")},
      {"x", 50, "3:2-6 3:16-20 ", Cue::kNone},  // the page did not move
      {"/\x1b", 50, "3:2-6 3:16-20 ", Cue::kNone},
      {kDownKey, 51, "", Cue::kNone},
      {kUpKey, 50, "", Cue::kNone},
      {"n", 81, "12:2-6 ", Cue::kNone},  // from the top line again
  };
  ProgramRun run(folder.path());
  run.Keys("d").Snap();
  for (const auto& step : steps) {
    if (step.keys.size() == 2 && step.keys[0] == '\0') {
      run.Key(step.keys);
    } else {
      run.Keys(step.keys);
    }
    run.Snap();
  }
  run.Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& start = run.ShotAt(0);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1) + " " + steps[i].keys);
    const Shot& shot = run.ShotAt(i + 1);
    const int top = steps[i].top;
    const std::string top_line = top == 10 ? " alpha one" : top == 50 ? " ALPHA two and alpha"
                                                                      : " Document line " + std::to_string(top);
    EXPECT_EQ(shot.Row(3), Padded(top_line)) << shot.Dump();
    EXPECT_EQ(BrightRuns(shot), steps[i].bright);
    for (const int row : {1, 2}) EXPECT_EQ(shot.Row(row), start.Row(row)) << row;
    EXPECT_EQ(shot.Row(25), steps[i].row25.empty() ? start.Row(25) : steps[i].row25);
    EXPECT_EQ(shot.Background(25, 40), 7);
    EXPECT_EQ(run.TonesBetween(i, i + 1), CueTones(steps[i].cue));
  }
}

// A single match: "n" and "N" go round the end to it again, with the rising cue. Every
// occurrence of a word is marked, also where occurrences overlap ("aa" twice in "aaa").
TEST(ViewerFind, ASingleMatchIsFoundAgainAndOverlappingOccurrencesAreMarked) {
  TempFolder folder;
  std::vector<std::string> lines(30, "other");
  lines[4] = "aaa baa";
  folder.WriteLines("ECONOMIC.TXT", lines);
  ProgramRun run(folder.path());
  run.Keys("d").Keys("/aa").Key(kEnterKey).Snap().Keys("n").Snap().Keys("N").Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  for (std::size_t shot = 0; shot < 3; ++shot) {
    SCOPED_TRACE("shot " + std::to_string(shot));
    EXPECT_EQ(run.ShotAt(shot).Row(3), Padded(" aaa baa")) << run.ShotAt(shot).Dump();
    EXPECT_EQ(BrightRuns(run.ShotAt(shot)), "3:2-4 3:7-8 ");
  }
  EXPECT_EQ(run.TonesBetween(0, 1), TopCueTones());
  EXPECT_EQ(run.TonesBetween(1, 2), TopCueTones());
}

// The words are asked for on row 25, in black on white, and the key line comes back after.
TEST(ViewerFind, AsksForTheWordsOnRowTwentyFive) {
  TempFolder folder;
  std::vector<std::string> lines = {"first", "second"};
  lines.resize(30, "more");
  folder.WriteLines("ECONOMIC.TXT", lines);
  ProgramRun run(folder.path());
  run.Keys("d").Snap().Keys("/sec").Snap().Key(kBackspaceKey).Keys("cond").Snap().Key(kEnterKey).Snap();
  run.Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& asking = run.ShotAt(1);
  EXPECT_EQ(asking.Row(25), Padded(" Find the words: sec")) << asking.Dump();
  EXPECT_EQ(asking.Background(25, 80), 7);
  EXPECT_EQ(asking.Foreground(25, 18), 0);
  EXPECT_TRUE(asking.image.cursor_visible);
  EXPECT_EQ(asking.image.cursor_row, 25);
  EXPECT_EQ(asking.image.cursor_column, 21);
  EXPECT_EQ(asking.Row(3), run.ShotAt(0).Row(3));
  EXPECT_EQ(run.ShotAt(2).Text(25, 18, 6), "second");
  const Shot& found = run.ShotAt(3);
  EXPECT_EQ(found.Row(25), run.ShotAt(0).Row(25)) << found.Dump();
  EXPECT_EQ(found.Row(3), Padded(" second"));
  EXPECT_EQ(BrightRuns(found), "3:2-7 ");
}

}  // namespace
}  // namespace keldora::testing
