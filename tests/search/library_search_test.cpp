#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/letter_table.h"
#include "support/padded.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

std::vector<std::string> Filler(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("filler line " + std::to_string(i));
  return lines;
}

// Every document the menus open, each with ten lines that match nothing the tests look for;
// the tests then write the few that matter.
class Library {
 public:
  Library() {
    for (const TitledDocument& document : LibraryDocuments()) folder_.WriteLines(document.file_name, Filler(10));
  }
  const TempFolder& folder() const { return folder_; }
  void Write(const std::string& name, const std::vector<std::string>& lines) const { folder_.WriteLines(name, lines); }
  void Remove(const std::string& name) const { std::filesystem::remove(folder_.path() / name); }

 private:
  TempFolder folder_;
};

std::string Number(int line) {
  std::string number = std::to_string(line);
  return std::string(4 - number.size(), ' ') + number;
}

// A result row: the frame, the title cut to 23 places, the line number in four, the line.
std::string ResultRow(const std::string& title, int line, const std::string& text) {
  return "\xBA " + Padded(title, 23) + " " + Number(line) + "  " + Padded(text, 46) + " \xBA";
}

const std::string kEmptyRow = "\xBA" + std::string(78, ' ') + "\xBA";

// 'B' where a row's cell is bright white (or the colour asked for), '.' elsewhere, over the
// columns of the line.
std::string BrightCells(const Shot& shot, int row, int from = 33, int to = 78, int colour = 15) {
  std::string cells;
  for (int column = from; column <= to; ++column) cells += shot.Foreground(row, column) == colour ? 'B' : '.';
  return cells;
}

// The cells BrightCells gives when the words stand at these (start, length) places.
std::string MarkedAt(std::vector<std::pair<std::size_t, std::size_t>> words, std::size_t width = 46) {
  std::string cells(width, '.');
  for (const auto& [start, length] : words) cells.replace(start, length, length, 'B');
  return cells;
}


const char* const kPittingTitle = "RESISTANCE TO PITTING AND CREVICE CORROSION";

// Matches in three documents, listed in the order of the menu letters, each document once
// (the pitting document is offered by the guide and by the corrosion menu); a document that
// is gone is counted and the search goes on.
TEST(LibrarySearch, ListsMatchingLinesInMenuOrderAndCountsWhatCouldNotBeRead) {
  Library library;
  library.Write("PITTING.TXT", {"Pitting starts where the passive film breaks."});
  library.Write("ECONOMIC.TXT", {"Costs", "", "  Passivation after welding", "", "PASSIVATING in nitric ACID, passive"});
  std::vector<std::string> cryogenics = Filler(40);
  cryogenics[38] = "Impact values passive at -196 C";
  library.Write("CRYOGEN.TXT", cryogenics);
  // Gone, a folder by the name, a link to nothing, and a file whose reading fails.
  library.Remove("WELDING.TXT");
  library.Remove("SoftSold.txt");
  std::filesystem::create_directory(library.folder().path() / "SoftSold.txt");
  library.Remove("Brazing.txt");
  std::filesystem::create_symlink("nowhere.txt", library.folder().path() / "Brazing.txt");
  library.Remove("Silver.txt");
  std::filesystem::create_symlink("/proc/self/mem", library.folder().path() / "Silver.txt");
  ProgramRun run(library.folder().path());
  run.Snap().Keys("/").Snap().Line("PASSIV").Snap().Key(kEscapeKey).Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());

  const Shot& asking = run.ShotAt(1);
  EXPECT_EQ(asking.Text(2, 17, 50), Padded("                SEARCH THE LIBRARY", 50)) << asking.Dump();
  EXPECT_EQ(asking.Foreground(2, 33), 15);
  EXPECT_EQ(asking.Text(2, 4, 10), "12-22-2026");
  EXPECT_EQ(asking.Text(5, 3, 16), " Words to find: ");
  for (const int column : {3, 18, 19, 78}) {
    EXPECT_EQ(asking.Foreground(5, column), 0) << column;
    EXPECT_EQ(asking.Background(5, column), 7) << column;
  }
  EXPECT_TRUE(asking.image.cursor_visible);
  EXPECT_EQ(asking.image.cursor_row, 5);
  EXPECT_EQ(asking.image.cursor_column, 19);

  const Shot& results = run.ShotAt(2);
  EXPECT_EQ(results.Text(5, 19, 6), "PASSIV") << results.Dump();
  EXPECT_EQ(results.Row(7), Padded("\xBA 4 lines in 3 documents; 4 documents could not be read", 79) + "\xBA");
  EXPECT_EQ(results.Row(8), "\xC7" + std::string(78, '\xC4') + "\xB6");
  EXPECT_EQ(results.Row(9), ResultRow(kPittingTitle, 1, "Pitting starts where the passive film breaks."));
  EXPECT_EQ(results.Row(10), ResultRow("ECONOMIC CONSIDERATIONS", 3, "Passivation after welding"));
  EXPECT_EQ(results.Row(11), ResultRow("ECONOMIC CONSIDERATIONS", 5, "PASSIVATING in nitric ACID, passive"));
  EXPECT_EQ(results.Row(12), ResultRow("CRYOGENICS", 39, "Impact values passive at -196 C"));
  EXPECT_EQ(results.Row(13), kEmptyRow);
  // The words in bright white on the rows, and in blue on the bar (black on light grey, first
  // row), where bright white would hardly show.
  EXPECT_EQ(BrightCells(results, 9, 33, 78, 1), MarkedAt({{25, 6}}));
  EXPECT_EQ(BrightCells(results, 9), MarkedAt({}));
  EXPECT_EQ(BrightCells(results, 10), MarkedAt({{0, 6}}));
  EXPECT_EQ(BrightCells(results, 11), MarkedAt({{0, 6}, {28, 6}}));
  EXPECT_EQ(BrightCells(results, 12), MarkedAt({{14, 6}}));
  EXPECT_EQ(results.Background(9, 2), 7);
  EXPECT_EQ(results.Foreground(9, 3), 0);
  EXPECT_EQ(results.Background(9, 79), 7);
  EXPECT_EQ(results.Background(9, 60), 7);
  EXPECT_EQ(results.Background(9, 1), 1);
  EXPECT_EQ(results.Background(10, 40), 1);
  EXPECT_EQ(results.Foreground(10, 3), 7);
  EXPECT_EQ(results.Row(25), " Up/Down, PgUp, PgDn, Home, End - ENTER to read, / to search again, ESC for Menu");
  EXPECT_EQ(results.Background(25, 1), 7);
  EXPECT_TRUE(run.TonesBetween(1, 2).empty());

  EXPECT_EQ(run.ShotAt(3).image.cells, run.ShotAt(0).image.cells) << run.ShotAt(3).Dump();
}

// Every typed word must be on the line, in any order and any case; a word matches inside
// a longer one.
TEST(LibrarySearch, EveryWordOnTheLineInAnyOrder) {
  Library library;
  library.Write("ECONOMIC.TXT", {"nitric acid passivation", "passivation only", "ACID and NITRIC", "acidic nitrate"});
  const struct {
    const char* words;
    std::vector<int> lines;
  } cases[] = {
      {"acid nitric", {1, 3}},
      {"  PASSIV   acid ", {1}},
      {"nitr acid", {1, 3, 4}},
      {"acid acid", {1, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    ProgramRun run(library.folder().path());
    run.Keys("/").Line(c.words).Snap().Key(kEscapeKey).Keys("q").Run();
    const Shot& shot = run.ShotAt(0);
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(shot.Text(9 + static_cast<int>(i), 27, 4), Number(c.lines[i])) << shot.Dump();
    EXPECT_EQ(shot.Text(9 + static_cast<int>(c.lines.size()), 27, 4), "    ");
  }
}

// ENTER opens the line in the viewer at the top of the page, or on the last full page near
// the end, with the words marked, and "n" there goes on from that line; leaving the viewer
// comes back to the list as it was.
TEST(LibrarySearch, EnterOpensTheLineInTheViewerAndComesBackToTheSameBar) {
  Library library;
  std::vector<std::string> economic = Filler(60);
  economic[29] = "Line thirty: the passive layer";
  economic[57] = "Line fifty-eight, PASSIVE near the end";
  library.Write("ECONOMIC.TXT", economic);
  ProgramRun run(library.folder().path());
  run.Keys("/").Line("passive").Snap().Key(kEnterKey).Snap().Keys("n").Snap().Key(kEnterKey).Snap();
  run.Key(kDownKey).Snap().Key(kEnterKey).Snap().Key(kEscapeKey).Snap().Key(kEscapeKey).Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());

  const Shot& first = run.ShotAt(1);
  EXPECT_EQ(first.Row(1), Padded(std::string(27, ' ') + "ECONOMIC CONSIDERATIONS")) << first.Dump();
  EXPECT_EQ(first.Row(3), Padded(" Line thirty: the passive layer"));
  EXPECT_EQ(first.Row(23), Padded(" filler line 50"));
  EXPECT_EQ(BrightCells(first, 3, 1, 40), MarkedAt({{18, 7}}, 40));
  EXPECT_EQ(BrightCells(first, 4, 1, 40), std::string(40, '.'));

  // Line 58 of 60: the last full page, slots 41 to 62.
  for (const std::size_t shot : {2, 5}) {
    SCOPED_TRACE("shot " + std::to_string(shot));
    const Shot& near_end = run.ShotAt(shot);
    EXPECT_EQ(near_end.Row(3), Padded(" filler line 41")) << near_end.Dump();
    EXPECT_EQ(near_end.Row(20), Padded(" Line fifty-eight, PASSIVE near the end"));
    EXPECT_EQ(near_end.Row(24), Padded(" End of document"));
    EXPECT_EQ(BrightCells(near_end, 20, 1, 40), MarkedAt({{19, 7}}, 40));
  }
  EXPECT_TRUE(run.TonesBetween(1, 2).empty());

  EXPECT_EQ(run.ShotAt(3).image.cells, run.ShotAt(0).image.cells) << run.ShotAt(3).Dump();
  EXPECT_EQ(run.ShotAt(6).image.cells, run.ShotAt(4).image.cells) << run.ShotAt(6).Dump();
  EXPECT_EQ(run.ShotAt(6).Background(10, 40), 7);  // the bar on the second result
  EXPECT_EQ(run.ShotAt(7).Text(2, 38, 7), "Keldora");
}

// The bar's keys, with the cues at the ends as in the viewer; the rows follow the bar.
TEST(LibrarySearch, BarMovesWithTheCursorKeysAndSoundsAtTheEnds) {
  Library library;
  std::vector<std::string> lines;
  for (int i = 1; i <= 40; ++i) lines.push_back("match " + std::to_string(i));
  library.Write("ECONOMIC.TXT", lines);
  const struct {
    std::string key;
    int bar;        // the line under the bar
    int first_row;  // the line on row 9
    Cue cue;
  } steps[] = {
      {kUpKey, 1, 1, Cue::kTop},      {kHomeKey, 1, 1, Cue::kTop},   {kPageUpKey, 1, 1, Cue::kTop},
      {kDownKey, 2, 1, Cue::kNone},   {kPageDownKey, 17, 3, Cue::kNone}, {kPageDownKey, 32, 18, Cue::kNone},
      {kEndKey, 40, 26, Cue::kNone},  {kDownKey, 40, 26, Cue::kEnd}, {kPageDownKey, 40, 26, Cue::kEnd},
      {kEndKey, 40, 26, Cue::kEnd},   {kPageUpKey, 25, 25, Cue::kNone}, {kUpKey, 24, 24, Cue::kNone},
      {kHomeKey, 1, 1, Cue::kNone},   {"x", 1, 1, Cue::kNone},       {kLeftKey, 1, 1, Cue::kNone},
  };
  ProgramRun run(library.folder().path());
  run.Keys("/").Line("match").Snap();
  for (const auto& step : steps) run.Key(step.key).Snap();
  run.Key(kEscapeKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ShotAt(0).Text(7, 3, 22), "40 lines in 1 document");
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    const Shot& shot = run.ShotAt(i + 1);
    const int bar_row = 9 + steps[i].bar - steps[i].first_row;
    EXPECT_EQ(shot.Text(9, 27, 4), Number(steps[i].first_row)) << shot.Dump();
    for (int row = 9; row <= 23; ++row) EXPECT_EQ(shot.Background(row, 40), row == bar_row ? 7 : 1) << row;
    EXPECT_EQ(run.TonesBetween(i, i + 1), CueTones(steps[i].cue));
  }
}

// Nothing found: the falling cue, "Nothing found", and the words left for editing; "/" on
// the results starts again with an empty field; ENTER with no words goes back to the menu.
TEST(LibrarySearch, NothingFoundKeepsTheWordsForEditing) {
  Library library;
  library.Write("ECONOMIC.TXT", {"chromium oxide"});
  ProgramRun run(library.folder().path());
  run.Snap().Keys("/").Line("chromium zinc").Snap();
  for (int i = 0; i < 4; ++i) run.Key(kBackspaceKey);
  run.Line("").Snap().Keys("/").Snap().Line("").Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& nothing = run.ShotAt(1);
  EXPECT_EQ(nothing.Text(7, 3, 20), Padded("Nothing found", 20)) << nothing.Dump();
  EXPECT_EQ(nothing.Text(5, 19, 20), Padded("chromium zinc", 20));
  EXPECT_EQ(nothing.image.cursor_column, 32);
  EXPECT_EQ(run.TonesBetween(0, 1), EndCueTones());
  const Shot& found = run.ShotAt(2);
  EXPECT_EQ(found.Text(7, 3, 20), Padded("1 line in 1 document", 20)) << found.Dump();
  EXPECT_EQ(found.Text(5, 19, 20), Padded("chromium", 20));
  const Shot& again = run.ShotAt(3);
  EXPECT_EQ(again.Text(5, 19, 20), std::string(20, ' ')) << again.Dump();
  EXPECT_EQ(again.Text(7, 3, 20), std::string(20, ' '));
  EXPECT_EQ(again.Text(9, 3, 20), std::string(20, ' '));
  EXPECT_EQ(run.ShotAt(4).image.cells, run.ShotAt(0).image.cells) << run.ShotAt(4).Dump();
}

// A document that is gone, or is no longer a file (a folder or a FIFO in its place), when its
// result is opened is counted as unreadable and the search runs again; the program goes on.
TEST(LibrarySearch, AResultWhoseDocumentWentIsSearchedAgain) {
  struct Gone {
    const char* what;
    void (*replace)(const std::filesystem::path& file);
  };
  const Gone cases[] = {
      {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
      {"a folder",
       [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       }},
      {"a FIFO",
       [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
       }},
  };
  for (const Gone& gone : cases) {
    SCOPED_TRACE(gone.what);
    Library library;
    library.Write("ECONOMIC.TXT", {"passive film"});
    library.Write("CRYOGEN.TXT", {"passive at -196 C"});
    const std::filesystem::path economic = library.folder().path() / "ECONOMIC.TXT";
    ProgramRun run(library.folder().path());
    run.Keys("/").Line("passive").Snap().Meanwhile([&] { gone.replace(economic); }).Key(kEnterKey).Snap();
    run.Key(kEscapeKey).Keys("q").Run();
    EXPECT_EQ(run.ExitStatus(), 0) << run.Final().Dump();
    ASSERT_EQ(run.Shots().size(), 2u);
    EXPECT_EQ(run.ShotAt(0).Text(7, 3, 22), "2 lines in 2 documents");
    const Shot& again = run.ShotAt(1);
    EXPECT_EQ(again.Row(7), Padded("\xBA 1 line in 1 document; 1 document could not be read", 79) + "\xBA")
        << again.Dump();
    EXPECT_EQ(again.Row(9), ResultRow("CRYOGENICS", 1, "passive at -196 C"));
    EXPECT_EQ(again.Row(10), kEmptyRow);
  }
}

// The search looks at what the viewer holds: of a document longer than 198 lines, the first
// 198, and the count line says that some were searched only in part.
TEST(LibrarySearch, CountLineTellsOfDocumentsSearchedOnlyInPart) {
  std::vector<std::string> long_document = Filler(250);
  long_document[9] = "passive at line 10";
  long_document[219] = "passive at line 220";
  struct Case {
    bool welding_gone;
    const char* count_line;
  };
  const Case cases[] = {
      {false, "1 line in 1 document; 1 document searched only in part"},
      {true, "1 line in 1 document; 1 document could not be read, 1 searched only in part"},
  };
  for (const Case& test : cases) {
    Library library;
    library.Write("ECONOMIC.TXT", long_document);
    if (test.welding_gone) library.Remove("WELDING.TXT");
    ProgramRun run(library.folder().path());
    run.Keys("/").Line("passive").Snap().Key(kEscapeKey).Keys("q").Run();
    const Shot& shot = run.ShotAt(0);
    EXPECT_EQ(shot.Row(7), Padded("\xBA " + std::string(test.count_line), 79) + "\xBA") << shot.Dump();
    EXPECT_EQ(shot.Row(9), ResultRow("ECONOMIC CONSIDERATIONS", 10, "passive at line 10"));
    EXPECT_EQ(shot.Row(10), kEmptyRow);
  }
}

// A document changed since the last search is read again; one that is unchanged is not.
TEST(LibrarySearch, ADocumentChangedBetweenSearchesIsReadAfresh) {
  Library library;
  library.Write("ECONOMIC.TXT", {"alpha"});
  ProgramRun run(library.folder().path());
  run.Keys("/").Line("alpha").Snap().Meanwhile([&] { library.Write("ECONOMIC.TXT", {"beta", "alpha"}); });
  run.Keys("/").Line("alpha").Snap().Key(kEscapeKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ShotAt(0).Row(9), ResultRow("ECONOMIC CONSIDERATIONS", 1, "alpha")) << run.ShotAt(0).Dump();
  EXPECT_EQ(run.ShotAt(1).Row(9), ResultRow("ECONOMIC CONSIDERATIONS", 2, "alpha")) << run.ShotAt(1).Dump();
}

// Binary bytes, a line far longer than a row and a query past the line editor's limit:
// the rows stay in their cells and the words typed beyond the limit are dropped.
TEST(LibrarySearch, BinaryBytesLongLinesAndLongQueriesStayInBounds) {
  Library library;
  std::string binary = "\x01\x07\t\x0B\x0C\x1E oxide\x1C\x1D\x1F\xFE end";
  const std::string long_line = std::string(3000, 'x') + " oxide far along";
  library.folder().Write("ECONOMIC.TXT", binary + "\r\n" + long_line + "\r\n" + "oxide" + std::string(300, 'y') + "\r\n");
  ProgramRun run(library.folder().path());
  run.Keys("/").Line("oxide").Snap().Key(kEscapeKey).Keys("/").Line(std::string(300, 'y')).Snap();
  run.Key(kEscapeKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& shot = run.ShotAt(0);
  // The long line wraps over 38 rows: its match lies in the last 22, which the viewer shows,
  // and the beginning, which it cannot show, is not searched.
  EXPECT_EQ(shot.Row(7), Padded("\xBA 3 lines in 1 document; 1 document searched only in part", 79) + "\xBA")
      << shot.Dump();
  EXPECT_EQ(shot.Row(9), ResultRow("ECONOMIC CONSIDERATIONS", 1, "oxide   \xFE end"));
  EXPECT_EQ(shot.Row(10), ResultRow("ECONOMIC CONSIDERATIONS", 2, std::string(11, 'x') + " oxide far along"));
  EXPECT_EQ(shot.Row(11), ResultRow("ECONOMIC CONSIDERATIONS", 3, "oxide" + std::string(41, 'y')));
  EXPECT_EQ(shot.Row(12), kEmptyRow);
  EXPECT_TRUE(run.TonesBetween(0, 1).empty());
  // 255 of the 300 typed letters: the line of 300 still holds them.
  const Shot& limit = run.ShotAt(1);
  EXPECT_EQ(limit.Text(7, 3, 20), "1 line in 1 document") << limit.Dump();
  EXPECT_EQ(limit.Text(5, 19, 59), std::string(59, 'y'));
  EXPECT_EQ(limit.Text(9, 27, 4), "   3");
}

// The keys readers bring from other pagers move the bar, or leave, as the keys they stand for
// do, with the same cues, from the first hit, the middle and the last.
TEST(LibrarySearch, PagerKeysActAsTheKeysTheyStandFor) {
  Library library;
  std::vector<std::string> lines;
  for (int i = 1; i <= 40; ++i) lines.push_back("match " + std::to_string(i));
  library.Write("ECONOMIC.TXT", lines);
  const struct {
    std::string key;
    std::string stands_for;
  } pairs[] = {
      {"k", kUpKey},       {"\x10", kUpKey},       {"j", kDownKey}, {"\x0e", kDownKey},
      {"b", kPageUpKey},   {" ", kPageDownKey},    {"f", kPageDownKey}, {"g", kHomeKey},
      {"<", kHomeKey},     {"G", kEndKey},         {">", kEndKey},  {"q", kEscapeKey},
      {"Q", kEscapeKey},
  };
  const struct {
    const char* name;
    std::vector<std::string> setup;
  } places[] = {{"on the first hit", {}}, {"in the middle", {kPageDownKey}}, {"on the last hit", {kEndKey}}};
  const auto after = [&library](const std::vector<std::string>& setup, const std::string& key) {
    ProgramRun run(library.folder().path());
    run.Keys("/").Line("match");
    for (const std::string& step : setup) run.Key(step);
    run.Snap().Key(key).Snap().Run();
    return std::make_pair(run.ShotAt(1).image.cells, run.TonesBetween(0, 1));
  };
  for (const auto& place : places) {
    for (const auto& pair : pairs) {
      SCOPED_TRACE(std::string(place.name) + ", key code " + std::to_string(static_cast<unsigned char>(pair.key[0])));
      EXPECT_EQ(after(place.setup, pair.key), after(place.setup, pair.stands_for));
    }
  }
}

// The time in the header goes on while the words are typed and while the results are read,
// as on the main menu; it is written only into the search screen, never into a document
// opened from it.
TEST(LibrarySearch, TheHeaderClockTicksWhileTheScreenWaits) {
  Library library;
  library.Write("ECONOMIC.TXT", {"match here"});
  ProgramRun run(library.folder().path());
  run.Keys("/").Snap().Idle().Snap().Keys("match").Idle(2).Key(kEnterKey).Snap().Idle().Snap();
  run.Key(kEnterKey).Snap().Idle().Snap().Run();
  const auto clock = [&run](std::size_t shot) { return run.ShotAt(shot).Text(2, 70, 8); };
  EXPECT_EQ(clock(0), "09:30:00") << run.ShotAt(0).Dump();
  EXPECT_EQ(clock(1), "09:30:01");
  EXPECT_EQ(clock(2), "09:30:03");
  EXPECT_EQ(clock(3), "09:30:04");
  EXPECT_EQ(run.ShotAt(3).Foreground(2, 70), 7);
  EXPECT_EQ(run.ShotAt(3).Background(2, 70), 1);
  for (const std::size_t shot : {1, 3}) {
    ScreenImage before = run.ShotAt(shot - 1).image;
    ScreenImage after = run.ShotAt(shot).image;
    for (auto* image : {&before, &after})
      for (int column = 70; column <= 77; ++column) image->cells[1][static_cast<std::size_t>(column - 1)] = Cell{};
    EXPECT_EQ(after.cells, before.cells) << "only the clock changes, shot " << shot;
    EXPECT_EQ(after.cursor_row, before.cursor_row);
    EXPECT_EQ(after.cursor_column, before.cursor_column);
  }
  EXPECT_EQ(run.ShotAt(4).Row(2), std::string(80, '\xCD')) << "the viewer's rule";
  EXPECT_EQ(run.ShotAt(5).Row(2), std::string(80, '\xCD'));
}

}  // namespace
}  // namespace keldora::testing
