#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "support/program_harness.h"
#include "weights_fixture.h"

namespace keldora::testing {
namespace {

// Worked out apart from the program for a density of 0.29: every weight rounded to a single
// after each operation, and each field rounded half up from the single's exact value.
const std::vector<std::string> kPrintedRows = {
    "    0.063 in.       2.61 lb    1.184 kg       0.063 in.    0.01 lb   0.005 kg",
    "    0.125 in.       5.22 lb    2.368 kg       0.125 in.    0.04 lb   0.019 kg",
    "    0.188 in.       7.83 lb    3.552 kg       0.188 in.    0.10 lb   0.044 kg",
    "    0.250 in.      10.44 lb    4.736 kg       0.250 in.    0.17 lb   0.077 kg",
    "    0.313 in.      13.05 lb    5.919 kg       0.313 in.    0.27 lb   0.121 kg",
    "    0.375 in.      15.66 lb    7.103 kg       0.375 in.    0.38 lb   0.174 kg",
    "    0.438 in.      18.27 lb    8.287 kg       0.438 in.    0.52 lb   0.237 kg",
    "    0.500 in.      20.88 lb    9.471 kg       0.500 in.    0.68 lb   0.310 kg",
    "    0.563 in.      23.49 lb   10.655 kg       0.563 in.    0.86 lb   0.392 kg",
    "    0.625 in.      26.10 lb   11.839 kg       0.625 in.    1.07 lb   0.484 kg",
    "    0.688 in.      28.71 lb   13.023 kg       0.688 in.    1.29 lb   0.586 kg",
    "    0.750 in.      31.32 lb   14.207 kg       0.750 in.    1.54 lb   0.697 kg",
    "    0.813 in.      33.93 lb   15.391 kg       0.813 in.    1.80 lb   0.818 kg",
    "    0.875 in.      36.54 lb   16.575 kg       0.875 in.    2.09 lb   0.949 kg",
    "    0.938 in.      39.15 lb   17.758 kg       0.938 in.    2.40 lb   1.090 kg",
    "    1.000 in.      41.76 lb   18.942 kg       1.000 in.    2.73 lb   1.240 kg",
    "    1.063 in.      44.37 lb   20.126 kg       1.063 in.    3.09 lb   1.400 kg",
    "    1.125 in.      46.98 lb   21.310 kg       1.125 in.    3.46 lb   1.569 kg",
    "    1.188 in.      49.59 lb   22.494 kg       1.188 in.    3.85 lb   1.748 kg",
    "    1.250 in.      52.20 lb   23.678 kg       1.250 in.    4.27 lb   1.937 kg",
    "    1.313 in.      54.81 lb   24.862 kg       1.313 in.    4.71 lb   2.136 kg",
    "    1.375 in.      57.42 lb   26.046 kg       1.375 in.    5.17 lb   2.344 kg",
    "    1.438 in.      60.03 lb   27.230 kg       1.438 in.    5.65 lb   2.562 kg",
    "    1.500 in.      62.64 lb   28.414 kg       1.500 in.    6.15 lb   2.789 kg",
    "    1.563 in.      65.25 lb   29.597 kg       1.563 in.    6.67 lb   3.027 kg",
    "    1.625 in.      67.86 lb   30.781 kg       1.625 in.    7.22 lb   3.274 kg",
    "    1.688 in.      70.47 lb   31.965 kg       1.688 in.    7.78 lb   3.530 kg",
    "    1.750 in.      73.08 lb   33.149 kg       1.750 in.    8.37 lb   3.797 kg",
    "    1.813 in.      75.69 lb   34.333 kg       1.813 in.    8.98 lb   4.073 kg",
    "    1.875 in.      78.30 lb   35.517 kg       1.875 in.    9.61 lb   4.359 kg",
    "    1.938 in.      80.91 lb   36.701 kg       1.938 in.   10.26 lb   4.654 kg",
    "    2.000 in.      83.52 lb   37.885 kg       2.000 in.   10.93 lb   4.959 kg",
    "    2.063 in.      86.13 lb   39.069 kg       2.063 in.   11.63 lb   5.274 kg",
    "    2.125 in.      88.74 lb   40.252 kg       2.125 in.   12.34 lb   5.598 kg",
    "    2.188 in.      91.35 lb   41.436 kg       2.188 in.   13.08 lb   5.933 kg",
    "    2.250 in.      93.96 lb   42.620 kg       2.250 in.   13.84 lb   6.276 kg",
    "    2.313 in.      96.57 lb   43.804 kg       2.313 in.   14.62 lb   6.630 kg",
    "    2.375 in.      99.18 lb   44.988 kg       2.375 in.   15.42 lb   6.993 kg",
    "    2.438 in.     101.79 lb   46.172 kg       2.438 in.   16.24 lb   7.366 kg",
    "    2.500 in.     104.40 lb   47.356 kg       2.500 in.   17.08 lb   7.749 kg",
    "    2.563 in.     107.01 lb   48.540 kg       2.563 in.   17.95 lb   8.141 kg",
    "    2.625 in.     109.62 lb   49.724 kg       2.625 in.   18.83 lb   8.543 kg",
    "    2.688 in.     112.23 lb   50.908 kg       2.688 in.   19.74 lb   8.954 kg",
    "    2.750 in.     114.84 lb   52.091 kg       2.750 in.   20.67 lb   9.376 kg",
    "    2.813 in.     117.45 lb   53.275 kg       2.813 in.   21.62 lb   9.807 kg",
    "    2.875 in.     120.06 lb   54.459 kg       2.875 in.   22.59 lb  10.247 kg",
    "    2.938 in.     122.67 lb   55.643 kg       2.938 in.   23.58 lb  10.698 kg",
    "    3.000 in.     125.28 lb   56.827 kg       3.000 in.   24.60 lb  11.158 kg",
};

// The printout's lines, each but the form feed's without its line end.
std::vector<std::string> PrintedLines(const std::string& designation, const std::string& date) {
  std::vector<std::string> lines = {
      std::string(25, ' ') + "Weight Calculations for Alloy " + designation,
      "",
      "Data from YOVA Diskette" + std::string(46, ' ') + date,
      std::string(79, '~'),
      "",
      "    Thickness     ------- Weight ------        Diameter    ------ Weight -----",
      "                     per square foot                         per foot of rod",
      "",
  };
  lines.insert(lines.end(), kPrintedRows.begin(), kPrintedRows.end());
  lines.push_back("\x0C");
  return lines;
}

std::string Bytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string PrintedTable(const std::string& designation) { return Bytes(PrintedLines(designation, "12-22-2026")); }

TEST(WeightTable, AlloyChoiceScreenLeadsToTheTable) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  run.Keys("t").Snap().Line("304").Snap().Run();
  const Shot& choice = run.ShotAt(0);
  EXPECT_EQ(choice.Text(2, 30, 15), "WEIGHT ESTIMATE") << choice.Dump();
  EXPECT_EQ(choice.Foreground(2, 30), 15);
  EXPECT_EQ(choice.Text(4, 2, 31), " Alloys on file are as follows:");
  EXPECT_EQ(choice.Text(6, 1, 26), " 304                 17-4P");
  const Shot& table = run.ShotAt(1);
  EXPECT_EQ(table.Text(2, 2, 14), "   AISI 304   ") << table.Dump();
  EXPECT_EQ(table.Text(2, 32, 19), "Weight Calculations");
  EXPECT_EQ(table.Foreground(2, 32), 15);
  EXPECT_EQ(table.Row(4), "\xBA Thickness     ------- Weight ------        Diameter    ------ Weight -----   \xBA");
  EXPECT_EQ(table.Row(5), "\xBA                  per square foot                         per foot of rod     \xBA");
  EXPECT_EQ(table.Row(6), "\xBA" + std::string(78, ' ') + "\xBA");
  // Odd sixteenths lie halfway between two thousandths and round up.
  EXPECT_EQ(table.Row(7), "\xBA  0.063 in.       2.61 lb    1.184 kg       0.063 in.    0.01 lb   0.005 kg   \xBA");
  EXPECT_EQ(table.Row(22), "\xBA  1.000 in.      41.76 lb   18.942 kg       1.000 in.    2.73 lb   1.240 kg   \xBA");
  EXPECT_EQ(table.Row(23), "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(table.Row(25),
            "     Touch letter: <Q> for Menu, <N>ew alloy, <A>dditional Data, or <P>rint     ");
  for (const int column : {2, 79}) {
    EXPECT_EQ(table.Foreground(25, column), 0) << column;
    EXPECT_EQ(table.Background(25, column), 7) << column;
  }
  EXPECT_EQ(table.Background(25, 1), 1);
  EXPECT_EQ(table.Background(25, 80), 1);
}

TEST(WeightTable, EveryScreenRowMatchesThePrintedOne) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run).Snap().Run();
  for (int i = 1; i <= 16; ++i)
    EXPECT_EQ(run.ShotAt(0).Text(6 + i, 4, 73), kPrintedRows[i - 1].substr(4)) << "row " << i;
}

TEST(WeightTable, PrintsFortyEightRowsWithTheDatedHeading) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run).Snap().Keys("p").Snap().Keys("P").Snap().Run();
  EXPECT_EQ(run.Printed(), PrintedTable("304") + PrintedTable("304")) << "twice, as often as asked";
  for (const std::size_t shot : {1u, 2u}) {
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(run.ShotAt(shot).Row(row), run.ShotAt(0).Row(row)) << "shot " << shot << ", row " << row;
  }
  EXPECT_TRUE(run.TonesBetween(0, 2).empty());
}

// The date is read when printing; a line the printer refuses is lost whole, its date with it,
// and the printout goes on with the next line.
TEST(WeightTable, PrintoutIsDatedWhenPrintedAndLosesFailedLinesWhole) {
  for (const int failing : {0, 1, 3}) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run(folder.path());
    run.StartAt({2026, 12, 22, 23, 59, 58, 0});
    if (failing > 0) run.FailPrinter(27, failing);
    OpenTable(run).Idle(3).Keys("p");
    for (int k = 0; k < failing; ++k) run.Keys(" ");
    run.Keys("q").Keys("q").Run();
    EXPECT_TRUE(run.Ended()) << failing << " failing";
    const std::vector<std::string> lines = PrintedLines("304", "12-23-2026");
    EXPECT_EQ(run.Printed(), Bytes({lines.begin() + failing, lines.end()})) << failing << " failing";
  }
}

TEST(WeightTable, PrintsTheDesignationOfTheChosenAlloy) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run, "17-4ph").Keys("p").Run();
  const std::string heading = std::string(25, ' ') + "Weight Calculations for Alloy 17-4PH\r\n";
  EXPECT_EQ(run.Printed().substr(0, heading.size()), heading);
}

TEST(WeightTable, OtherKeysArePassedOver) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run).Snap().Key(kDownKey).Key(kF1Key).Keys("x5 ").Key(kEscapeKey).Snap().Run();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(run.ShotAt(1).Row(row), run.ShotAt(0).Row(row)) << row;
  EXPECT_TRUE(run.TonesBetween(0, 1).empty());
  EXPECT_EQ(run.Printed(), "");
}

TEST(WeightTable, NewAlloyComesBackToTheChoiceAndQuitLeaves) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run).Keys("n").Snap().Line("430").Snap().Keys("q").Snap().Keys("q").Run();
  EXPECT_EQ(run.ShotAt(0).Text(2, 30, 15), "WEIGHT ESTIMATE") << run.ShotAt(0).Dump();
  EXPECT_EQ(run.ShotAt(1).Text(2, 2, 14), "   AISI 430   ");
  EXPECT_EQ(run.ShotAt(1).Text(22, 4, 35), "1.000 in.      40.32 lb   18.289 kg");
  EXPECT_NE(run.ShotAt(2).Text(2, 30, 15), "WEIGHT ESTIMATE") << "back in the main menu";
  EXPECT_TRUE(run.Ended()) << "the main menu's q ends the program";
}

TEST(WeightTable, NoAlloyChosenGoesBackToTheMainMenu) {
  for (const std::string answer : {"0", ""}) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run(folder.path());
    run.Keys("t").Line(answer).Keys("q").Run();
    EXPECT_TRUE(run.Ended()) << "answer \"" << answer << "\"";
    EXPECT_EQ(run.Printed(), "");
  }
}

}  // namespace
}  // namespace keldora::testing
