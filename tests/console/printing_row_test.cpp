// A printout that takes longer than half a second says on row 25 which page it is on, and
// gives the row back when it is done; one that is over sooner changes nothing on the screen.
// The printer is the harness' slow fake, whose sends take time on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "support/program_harness.h"

namespace keldora::testing {
namespace {

std::string Padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

std::string Centred(const std::string& text) { return Padded(std::string((80 - text.size()) / 2, ' ') + text); }

std::string PageRow(int page, int pages) {
  return Centred("Printing page " + std::to_string(page) + " of " + std::to_string(pages) + " - Ctrl-C stops");
}

void WriteDocument(const TempFolder& folder, int lines) {
  std::vector<std::string> text;
  for (int i = 1; i <= lines; ++i) text.push_back("Line " + std::to_string(i));
  folder.WriteLines("ECONOMIC.TXT", text);
}

// The rows 25 the printing showed one after another, each once.
std::vector<std::string> RowsShown(const ProgramRun& run) {
  std::vector<std::string> rows;
  for (const Shot& shot : run.PrintingShots())
    if (rows.empty() || rows.back() != shot.Row(25)) rows.push_back(shot.Row(25));
  return rows;
}

TEST(PrintingRow, ALongPrintoutCountsItsPagesAndGivesTheRowBack) {
  TempFolder folder;
  WriteDocument(folder, 120);  // three pages: 55, 55 and 10 lines
  ProgramRun run(folder.path());
  run.SlowPrinter(100).Keys("d").Snap().Keys("p").Snap().Run();
  const Shot& before = run.ShotAt(0);
  const std::string key_line = before.Row(25);
  EXPECT_EQ(RowsShown(run), (std::vector<std::string>{key_line, PageRow(1, 3), PageRow(2, 3), PageRow(3, 3)}));
  // Half a second has gone after five sends of a tenth each.
  const std::vector<Shot>& shots = run.PrintingShots();
  ASSERT_GT(shots.size(), 6u);
  EXPECT_EQ(shots[4].Row(25), key_line);
  EXPECT_EQ(shots[5].Row(25), PageRow(1, 3));
  EXPECT_EQ(shots[5].Foreground(25, 1), 0);
  EXPECT_EQ(shots[5].Background(25, 80), 7);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(shots.back().Row(row), before.Row(row)) << row;
  // Page 2 begins with its form feed: the row says so from the send after it.
  for (std::size_t i = 5; i < shots.size(); ++i) {
    const std::string sent = run.Printed().substr(0, shots[i].printed_before);
    const auto form_feeds = static_cast<int>(std::count(sent.begin(), sent.end(), '\f'));
    EXPECT_EQ(shots[i].Row(25), PageRow(std::min(form_feeds + 1, 3), 3)) << "send " << i;
  }
  const Shot& after = run.ShotAt(1);
  EXPECT_EQ(after.image.cells, before.image.cells) << after.Dump();

  ProgramRun fast(folder.path());
  fast.Keys("dp").Run();
  EXPECT_EQ(run.Printed(), fast.Printed()) << "the row changes nothing on paper";
}

// Well within half a second: the screen never changes.
TEST(PrintingRow, AShortPrintoutShowsNothing) {
  TempFolder folder;
  WriteDocument(folder, 2);  // seven sends
  ProgramRun run(folder.path());
  run.SlowPrinter(70).Keys("d").Snap().Keys("p").Snap().Run();
  ASSERT_EQ(run.PrintingShots().size(), 7u);
  for (const Shot& shot : run.PrintingShots()) EXPECT_EQ(shot.image.cells, run.ShotAt(0).image.cells);
  EXPECT_EQ(run.ShotAt(1).image.cells, run.ShotAt(0).image.cells);
}

// A one-page printout knows its count too.
TEST(PrintingRow, ATablePrintoutIsPageOneOfOne) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.SlowPrinter(100).Keys("cp").Run();
  ASSERT_FALSE(run.PrintingShots().empty());
  EXPECT_EQ(run.PrintingShots().back().Row(25), PageRow(1, 1));
}

// The row goes before the error trap speaks, so the message stands over the screen the
// printout found, and comes back when printing goes on.
TEST(PrintingRow, TheRowGoesWhileAFailureIsReported) {
  TempFolder folder;
  WriteDocument(folder, 30);
  ProgramRun run(folder.path());
  run.SlowPrinter(100).FailPrinter(27, 8).Keys("d").Snap().Keys("p");
  for (int failure = 0; failure < 8; ++failure) run.Snap().Keys(" ");
  run.Snap().Run();
  const std::string key_line = run.ShotAt(0).Row(25);
  for (std::size_t shot = 1; shot <= 8; ++shot) {
    EXPECT_EQ(run.ShotAt(shot).Row(10), Padded("   Your printer tells me that it is out of paper."));
    EXPECT_EQ(run.ShotAt(shot).Row(25), key_line) << "message " << shot;
  }
  const std::vector<Shot>& shots = run.PrintingShots();
  ASSERT_GT(shots.size(), 9u);
  EXPECT_EQ(shots[7].Row(25), PageRow(1, 1)) << "shown for the eighth send, which failed";
  EXPECT_EQ(shots[8].Row(25), PageRow(1, 1)) << "and again for the next";
  EXPECT_EQ(run.ShotAt(9).image.cells, run.ShotAt(0).image.cells);
}

// A printer that keeps the very first step waiting: the row comes after half a second all the
// same, and says that the printout waits for the printer until the step has gone.
TEST(PrintingRow, AStalledPrinterIsShownWaitingAfterHalfASecond) {
  TempFolder folder;
  WriteDocument(folder, 2);
  ProgramRun run(folder.path());
  run.StalledPrinter(1000).SlowPrinter(100).Keys("d").Snap().Keys("p").Snap().Run();
  const std::string key_line = run.ShotAt(0).Row(25);
  const std::string waiting = Centred("Printing page 1 of 1 - waiting for the printer - Ctrl-C stops");
  const std::vector<Shot>& shots = run.PrintingShots();
  ASSERT_GT(shots.size(), 11u);
  for (std::size_t slice = 0; slice < 10; ++slice)
    EXPECT_EQ(shots[slice].Row(25), slice < 4 ? key_line : waiting) << "after " << (slice + 1) * 100 << " ms";
  EXPECT_EQ(shots[11].Row(25), PageRow(1, 1)) << "the next step has no wait";
  EXPECT_EQ(run.ShotAt(1).image.cells, run.ShotAt(0).image.cells) << "the row is given back";
}

}  // namespace
}  // namespace keldora::testing
