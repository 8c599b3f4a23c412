#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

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
    EXPECT_EQ(trap.Text(22, 12, 59), " Touch <SPACE BAR> to go on, <ESC> to give up the printout ");
    EXPECT_EQ(trap.Row(3), kBlankRow);
    for (const int row : {1, 2, 25}) EXPECT_EQ(trap.Row(row), page.Row(row)) << row;
    EXPECT_EQ(trap.Foreground(25, 1), 0);
  }
  EXPECT_EQ(run.ShotAt(kSteps + 1).image.cells, page.image.cells);
  EXPECT_EQ(run.Printed(), "");
}

// The rows a slot wraps over, each of 80 characters (the last one shorter), for a slot with
// no character the console acts on.
std::vector<std::string> WrappedRows(const std::string& slot) {
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < slot.size(); at += 80) rows.push_back(Padded(slot.substr(at, 80)));
  return rows;
}

std::vector<std::string> LastRows(const std::vector<std::string>& rows, std::size_t count) {
  return {rows.end() - static_cast<std::ptrdiff_t>(std::min(count, rows.size())), rows.end()};
}

// A line longer than the page wraps and scrolls through the window, so the page shows its
// last rows. After 30 short lines, End shows the long line's last 20 rows above the rule and
// the end; a line that clears the window on its way shows only what follows the clearing.
// Then a sparse 64 MiB file without line ends, read to its end in bounded memory.
TEST(DocumentViewer, ALineLongerThanThePageShowsItsLastRows) {
  std::string lettered;
  for (int i = 0; i < 40000; ++i) lettered += static_cast<char>('a' + (i / 97) % 26);
  // Each unit "?bc" and a tab fills 8 columns (so does the slot's blank with the first), so
  // 10 units make a row: 5000 units make 500 rows, and "END" starts row 501.
  std::string tabbed;
  std::vector<std::string> tab_rows;
  for (int unit = 0; unit < 5000; ++unit) tabbed += std::string(1, static_cast<char>('a' + unit / 10 % 26)) + "bc\t";
  for (int row = 0; row < 500; ++row) {
    std::string text;
    for (int unit = 0; unit < 10; ++unit) text += std::string(1, static_cast<char>('a' + row % 26)) + "bc     ";
    tab_rows.push_back(text);
  }
  tab_rows[0][0] = ' ';  // the slot's blank
  tabbed += "END";
  tab_rows.push_back(Padded("END"));
  // Line feeds inside a line end its rows; a form feed clears the window first.
  std::string fed = "cleared away\x0C";
  std::vector<std::string> fed_rows;
  for (int row = 0; row < 40; ++row) {
    fed += (row > 0 ? "\n" : "") + std::string("r") + std::to_string(row);
    fed_rows.push_back(Padded("r" + std::to_string(row)));
  }
  // Two moves left from column 2 stop at column 1, where the Z goes over an a.
  const std::string moved = std::string(2000, 'a') + "\x1D\x1DZ";
  std::vector<std::string> moved_rows = WrappedRows(" " + std::string(2000, 'a'));
  moved_rows.back()[0] = 'Z';
  struct LongLine {
    const char* what;
    std::string line;
    std::vector<std::string> rows;  // the long slot's rows from row 3 on
  };
  const LongLine cases[] = {
      {"letters", lettered, LastRows(WrappedRows(" " + lettered), 20)},
      {"tabs", tabbed, LastRows(tab_rows, 20)},
      {"line feeds after a form feed", fed, LastRows(fed_rows, 20)},
      {"a short line after a form feed", "gone\x0Cr0\nr1", {Padded("r0"), Padded("r1")}},
      {"moves left", moved, LastRows(moved_rows, 20)},
  };
  for (const LongLine& test : cases) {
    TempFolder folder;
    std::vector<std::string> lines(30, "short");
    lines.push_back(test.line);
    folder.WriteLines("ECONOMIC.TXT", lines);
    ProgramRun run(folder.path());
    run.Keys("d").Key(kEndKey).Snap().Key(kEnterKey).Keys("q").Run();
    ASSERT_TRUE(run.Ended());
    const Shot& page = run.ShotAt(0);
    SCOPED_TRACE(std::string(test.what) + "\n" + page.Dump());
    int row = 3;
    for (const std::string& expected : test.rows) EXPECT_EQ(page.Row(row++), expected) << "row " << row - 1;
    EXPECT_EQ(page.Row(row++), Padded(std::string(79, '\xC4')));
    EXPECT_EQ(page.Row(row++), Padded(" End of document"));
    while (row <= 24) EXPECT_EQ(page.Row(row++), kBlankRow);
  }

  TempFolder folder;
  folder.Write("ECONOMIC.TXT", "");
  const std::uint64_t size = std::uint64_t{64} << 20;
  std::filesystem::resize_file(folder.path() / "ECONOMIC.TXT", size);  // sparse: code 0 all along
  FaultyFileSystem files;
  ProgramRun run(folder.path());
  run.UseFiles(files).Keys("d").Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(files.BytesRead("ECONOMIC.TXT"), size);
  const std::size_t last_row = (1 + size) % 80;
  const Shot& page = run.ShotAt(0);
  EXPECT_EQ(page.Row(3), std::string(80, '\0')) << page.Dump();
  EXPECT_EQ(page.Row(4), std::string(last_row, '\0') + std::string(80 - last_row, ' '));
  EXPECT_EQ(page.Row(5), Padded(std::string(79, '\xC4')));
  EXPECT_EQ(page.Row(6), Padded(" End of document"));
}

// However large its lines, a document is read to its end (or its 198th line): six lines of
// 2 MiB each are all there, the rule and " End of document" after the sixth.
TEST(DocumentViewer, ADocumentOfHugeLinesIsReadToItsEnd) {
  TempFolder folder;
  std::string bytes;
  for (char letter = 'a'; letter <= 'f'; ++letter) bytes += std::string(std::size_t{2} << 20, letter) + "\r\n";
  folder.Write("ECONOMIC.TXT", bytes);
  ProgramRun run(folder.path());
  run.Keys("d").Key(kEndKey).Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  // End shows slots 1 to 22: the sixth line's last rows, the rule, the end and 14 empty
  // slots, the last of them on row 24.
  const Shot& page = run.ShotAt(0);
  const std::size_t last_row = (1 + (std::size_t{2} << 20)) % 80;
  EXPECT_EQ(page.Row(7), std::string(80, 'f')) << page.Dump();
  EXPECT_EQ(page.Row(8), Padded(std::string(last_row, 'f')));
  EXPECT_EQ(page.Row(9), Padded(std::string(79, '\xC4')));
  EXPECT_EQ(page.Row(10), Padded(" End of document"));
  EXPECT_EQ(page.Row(24), kBlankRow);
}

}  // namespace
}  // namespace keldora::testing
