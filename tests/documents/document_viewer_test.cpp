#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/shown_text.h"
#include "support/faulty_file_system.h"
#include "support/padded.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

const std::string kBlankRow(80, ' ');

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("Document line " + std::to_string(i));
  return lines;
}

// What slot `slot` of the line table shows for a document of `lines` lines.
std::string SlotRow(int lines, int slot) {
  const int shown = std::min(lines, 198);
  if (slot < 1) return kBlankRow;
  if (slot <= shown) return Padded(" Document line " + std::to_string(slot));
  if (slot == shown + 1) return Padded(std::string(79, '\xC4'));
  if (slot == shown + 2) return Padded(" End of document");
  return kBlankRow;
}

::testing::AssertionResult ShowsSlots(const Shot& shot, int lines, int top, int bottom) {
  for (int row = 3; row <= 24; ++row) {
    const int slot = top + row - 3;
    const std::string expected = slot <= bottom ? SlotRow(lines, slot) : kBlankRow;
    if (shot.Row(row) != expected)
      return ::testing::AssertionFailure() << "slots " << top << " to " << bottom << ", row " << row
                                           << " differs\n" << shot.Dump();
  }
  return ::testing::AssertionSuccess();
}

struct Step {
  std::string key;
  int top;
  int bottom;
  Cue cue = Cue::kNone;
};

struct PagingCase {
  const char* name;
  int lines;
  std::vector<Step> steps;
};

const std::string kPgDn = kPageDownKey, kPgUp = kPageUpKey;

// PgUp from top line 2 goes to 1 silently; from exactly 21 it goes 21 back, to the empty
// slot 0 above the first line, where Up and PgUp both sound the top cue.
std::vector<Step> PageUpNearTheTop() {
  std::vector<Step> steps = {{kDownKey, 2, 22}, {kPgUp, 1, 21}};
  for (int top = 2; top <= 21; ++top) steps.push_back({kDownKey, top, top + 20});
  steps.push_back({kPgUp, 0, 20});
  steps.push_back({kUpKey, 0, 20, Cue::kTop});
  steps.push_back({kPgUp, 1, 21, Cue::kTop});
  return steps;
}

const PagingCase kPagingCases[] = {
    {"hundred lines, PgDn to the end and PgUp back", 100,
     {{kPgDn, 22, 43}, {kPgDn, 43, 64}, {kPgDn, 64, 85}, {kPgDn, 81, 102}, {kPgDn, 81, 102, Cue::kEnd},
      {kDownKey, 81, 102, Cue::kEnd}, {kPgUp, 60, 80}, {kPgUp, 39, 59}, {kPgUp, 18, 38}, {kPgUp, 1, 21},
      {kPgUp, 1, 21, Cue::kTop}, {kUpKey, 1, 21, Cue::kTop}}},
    {"hundred lines, line steps, End and Home", 100,
     {{kDownKey, 2, 22}, {kUpKey, 1, 21}, {kEndKey, 81, 102}, {kEndKey, 81, 102, Cue::kEnd},
      {kUpKey, 80, 101}, {kHomeKey, 1, 21}, {kHomeKey, 1, 21, Cue::kTop}}},
    {"hundred lines, PgUp near the top", 100, PageUpNearTheTop()},
    {"nineteen lines", 19, {{kEndKey, 1, 22, Cue::kEnd}, {kPgDn, 1, 21, Cue::kEnd}}},
    {"empty document", 0,
     {{kEndKey, 1, 22}, {kHomeKey, 1, 21, Cue::kTop}, {kUpKey, 1, 21, Cue::kTop},
      {kDownKey, 1, 21, Cue::kEnd}, {kPgDn, 1, 2, Cue::kEnd}}},
    {"extended keys whose scan code upper-cases onto a key", 100,
     {{ExtendedKeyText(113), 22, 43}, {ExtendedKeyText(112), 23, 44}, {ExtendedKeyText(104), 22, 43},
      {ExtendedKeyText(111), 81, 102}, {ExtendedKeyText(105), 60, 80}, {ExtendedKeyText(103), 1, 21},
      {ExtendedKeyText(103), 1, 21, Cue::kTop}}},
    {"keys without meaning only redraw", 100,
     {{kPgDn, 22, 43}, {"x", 22, 43}, {"5", 22, 43}, {"F", 22, 43}, {"h", 22, 43}, {"J", 22, 43},
      {kRightKey, 22, 43}, {kLeftKey, 22, 43}}},
    {"a document past the table shows its first 198 lines", 5000,
     {{kEndKey, 179, 200}, {kPgDn, 179, 200, Cue::kEnd}, {kDownKey, 179, 200, Cue::kEnd}}},
};

TEST(DocumentViewer, PagingMovesAndSoundsAsTheKeyTableSays) {
  for (const PagingCase& paging : kPagingCases) {
    SCOPED_TRACE(paging.name);
    TempFolder folder;
    folder.WriteLines("ECONOMIC.TXT", NumberedLines(paging.lines));
    ProgramRun run(folder.path());
    run.Keys("d").Snap();
    for (const Step& step : paging.steps) run.Key(step.key).Snap();
    run.Key(kEnterKey).Keys("q").Run();
    ASSERT_TRUE(run.Ended());
    EXPECT_TRUE(ShowsSlots(run.ShotAt(0), paging.lines, 1, 21));
    for (std::size_t i = 0; i < paging.steps.size(); ++i) {
      const Step& step = paging.steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      EXPECT_TRUE(ShowsSlots(run.ShotAt(i + 1), paging.lines, step.top, step.bottom));
      EXPECT_EQ(run.TonesBetween(i, i + 1), CueTones(step.cue));
    }
    EXPECT_EQ(run.Printed(), "");
  }
}

TEST(DocumentViewer, FixedRowsAndLongLines) {
  TempFolder folder;
  const std::string fills(79, 'f');
  const std::string wraps = std::string(79, 'w') + "-next row";
  folder.WriteLines("ECONOMIC.TXT", {fills, wraps, "\tafter a tab"});
  ProgramRun run(folder.path());
  run.Keys("d").Snap().Key(kEscapeKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Row(1), Padded(std::string(27, ' ') + "ECONOMIC CONSIDERATIONS")) << shot.Dump();
  EXPECT_EQ(shot.Foreground(1, 28), 15);
  EXPECT_EQ(shot.Background(1, 28), 1);
  EXPECT_EQ(shot.Row(2), std::string(80, '\xCD'));
  EXPECT_EQ(shot.Foreground(2, 80), 15);
  EXPECT_EQ(shot.Row(25), " Use Up/Down Arrows, PgUp, PgDn, Home and End keys - P to print, ENTER for Menu ");
  EXPECT_EQ(shot.Foreground(25, 1), 0);
  EXPECT_EQ(shot.Background(25, 80), 7);
  EXPECT_EQ(shot.Row(3), " " + fills);
  EXPECT_EQ(shot.Row(4), " " + wraps.substr(0, 79));
  EXPECT_EQ(shot.Row(5), Padded("-next row"));
  EXPECT_EQ(shot.Row(6), Padded(std::string(8, ' ') + "after a tab"));
  EXPECT_EQ(shot.Row(7), Padded(std::string(79, '\xC4')));
  EXPECT_EQ(shot.Row(8), Padded(" End of document"));
  EXPECT_EQ(shot.Foreground(3, 2), 7);
  EXPECT_EQ(shot.Background(24, 1), 1);
  EXPECT_FALSE(shot.image.cursor_visible);
  // Back from the viewer the window is the whole screen, so the exit page's last line end
  // on row 24 no longer scrolls.
  EXPECT_EQ(run.Final().Text(5, 18, 43), "For information on stainless steel products") << run.Final().Dump();
}

// Each main-menu document letter opens its own file under its title, centred with halves
// going to the even column.
TEST(DocumentViewer, MenuLettersOpenTheirDocumentsUnderTheirTitles) {
  const struct {
    char letter;
    int column;
    const char* title;
    const char* file_name;
  } cases[] = {
      {'d', 28, "ECONOMIC CONSIDERATIONS", "ECONOMIC.TXT"},
      {'i', 35, "CRYOGENICS", "CRYOGEN.TXT"},
      {'k', 24, "HEAT TREATING OF STAINLESS STEELS", "HeaTreat.txt"},
      {'l', 26, "CLEANING OF STAINLESS STEELS", "Cleaning.TXT"},
      {'n', 14, "MECHANICAL PROPERTIES OF COLD WORKED STAINLESS STEELS", "ColdWork.TXT"},
      {'o', 26, "FORMING OF STAINLESS STEELS", "Forming.TXT"},
      {'s', 30, "FOREIGN EQUIVALENTS", "SPCalien.TXT"},
  };
  TempFolder folder;
  for (const auto& c : cases) folder.WriteLines(c.file_name, {std::string("Text of ") + c.file_name});
  ProgramRun run(folder.path());
  for (const auto& c : cases) run.Keys(std::string(1, c.letter)).Snap().Key(kEnterKey).Snap();
  run.Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const Shot& viewer = run.ShotAt(2 * i);
    EXPECT_EQ(viewer.Row(1), Padded(std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.title))
        << viewer.Dump();
    EXPECT_EQ(viewer.Row(3), Padded(std::string(" Text of ") + c.file_name));
    EXPECT_EQ(run.ShotAt(2 * i + 1).Text(2, 38, 7), "Keldora") << c.letter;
  }
}

// The fixed rows are drawn before the file is opened, so they stand above the message.
TEST(DocumentViewer, MissingDocumentEndsTheProgramAfterAKey) {
  TempFolder folder;
  ProgramRun run(folder.path());
  run.Keys("d").Snap().Keys(" ").Snap().Run();
  ASSERT_TRUE(run.Ended());
  ASSERT_EQ(run.Shots().size(), 1u);
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Row(1), Padded(std::string(27, ' ') + "ECONOMIC CONSIDERATIONS")) << shot.Dump();
  EXPECT_EQ(shot.Row(2), std::string(80, '\xCD'));
  EXPECT_EQ(shot.Row(3), kBlankRow);
  EXPECT_EQ(shot.Row(10), Padded("   Your computer informs me that it lost a file."));
  EXPECT_EQ(shot.Row(25), kBlankRow);
}

TEST(DocumentViewer, PrinterOutOfPaperKeepsTheFixedRowsAndRedrawsThePage) {
  TempFolder folder;
  folder.WriteLines("ECONOMIC.TXT", {"first line", "second line"});
  ProgramRun run(folder.path());
  run.FailPrinter(27);
  run.Keys("d").Snap().Keys("p");
  // Title line, empty line, page line, rule, two document lines, form feed.
  constexpr int kSteps = 7;
  for (int i = 0; i < kSteps; ++i) run.Snap().Keys(" ");
  run.Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  ASSERT_EQ(run.Shots().size(), static_cast<std::size_t>(kSteps + 2));
  const Shot& page = run.ShotAt(0);
  for (int i = 1; i <= kSteps; ++i) {
    const Shot& trap = run.ShotAt(static_cast<std::size_t>(i));
    SCOPED_TRACE("message " + std::to_string(i));
    EXPECT_EQ(trap.Row(10), Padded("   Your printer tells me that it is out of paper.")) << trap.Dump();
    EXPECT_EQ(trap.Row(11), Padded("   Please humor it, and feed it some paper to print on."));
    EXPECT_EQ(trap.Text(22, 26, 31), " Touch <SPACE BAR> to continue ");
    EXPECT_EQ(trap.Row(3), kBlankRow);
    for (const int row : {1, 2, 25}) EXPECT_EQ(trap.Row(row), page.Row(row)) << row;
    EXPECT_EQ(trap.Foreground(25, 1), 0);
  }
  EXPECT_EQ(run.ShotAt(kSteps + 1).image.cells, page.image.cells);
  EXPECT_EQ(run.Printed(), "");
}

// A gigabyte without a line end opens at once: the viewer reads no further than a screen
// keeps of a file, and shows the line's first part, then the end of the document.
TEST(DocumentViewer, HugeDocumentWithoutLineEndsIsReadOnlyAsFarAsItIsShown) {
  TempFolder folder;
  folder.Write("ECONOMIC.TXT", "");
  std::filesystem::resize_file(folder.path() / "ECONOMIC.TXT", std::uint64_t{1} << 30);  // sparse
  FaultyFileSystem files;
  ProgramRun run(folder.path());
  run.UseFiles(files).Keys("d").Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_LE(files.BytesRead("ECONOMIC.TXT"), kShownFileLength);
  // The kept part, behind the slot's blank, wraps and scrolls up out of the window; the
  // closing lines and the page's empty slots follow it.
  const std::size_t last_row = (1 + kShownLineLength) % 80;
  const Shot& page = run.ShotAt(0);
  EXPECT_EQ(page.Row(3), std::string(80, '\0')) << page.Dump();
  EXPECT_EQ(page.Row(4), std::string(last_row, '\0') + std::string(80 - last_row, ' '));
  EXPECT_EQ(page.Row(5), Padded(std::string(79, '\xC4')));
  EXPECT_EQ(page.Row(6), Padded(" End of document"));
}

}  // namespace
}  // namespace keldora::testing
