// "?" and F1 show the keys of the screen in front and give the screen back as it was; where
// text is typed, "?" is typed and only F1 asks for help.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/help.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

// The columns the page gives the keys and what they do, and the rows it may fill.
constexpr std::size_t kKeysWidth = 18;
constexpr std::size_t kMeaningWidth = 43;
constexpr std::size_t kMostLines = 16;

TEST(Help, EveryPageFitsItsBox) {
  for (int kind = 0; kind <= static_cast<int>(HelpKind::kMessagePrompt); ++kind) {
    const HelpPage& page = HelpPageFor(static_cast<HelpKind>(kind));
    SCOPED_TRACE(std::string(page.title));
    EXPECT_FALSE(page.title.empty());
    EXPECT_LE(page.title.size(), 62u);
    EXPECT_LE(page.lines.size() + KeysAnywhere().size(), kMostLines);
    for (const auto lines : {page.lines, KeysAnywhere()}) {
      for (const HelpLine& line : lines) {
        EXPECT_LE(line.keys.size(), kKeysWidth) << line.keys;
        EXPECT_LE(line.meaning.size(), kMeaningWidth) << line.meaning;
      }
    }
  }
}

// A folder with everything the program reads.
void CopyRunFolder(const TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(RunFolder()))
    if (entry.is_regular_file()) folder.CopyFromRunFolder(entry.path().filename().string());
}

bool ShowsText(const Shot& shot, std::string_view text) {
  for (int row = 1; row <= 25; ++row)
    if (shot.Row(row).find(text) != std::string::npos) return true;
  return false;
}

TEST(Help, EachScreenShowsItsKeysAndComesBackCellForCell) {
  TempFolder folder;
  CopyRunFolder(folder);
  const struct {
    const char* screen;
    std::function<void(ProgramRun&)> reach;
    std::string key;
    HelpKind page;
    int parts = 1;  // a page longer than the screen shows in parts, a key each
  } cases[] = {
      {"main menu", [](ProgramRun&) {}, "?", HelpKind::kMainMenu},
      {"main menu, F1", [](ProgramRun&) {}, kF1Key, HelpKind::kMainMenu},
      {"viewer", [](ProgramRun& r) { r.Keys("d").Key(kPageDownKey); }, "?", HelpKind::kDocumentViewer},
      {"viewer's find", [](ProgramRun& r) { r.Keys("d/ste"); }, kF1Key, HelpKind::kFindWords},
      {"search words", [](ProgramRun& r) { r.Keys("/chr"); }, kF1Key, HelpKind::kSearchWords},
      {"search results", [](ProgramRun& r) { r.Keys("/").Line("steel"); }, "?", HelpKind::kSearchResults},
      {"topic menu", [](ProgramRun& r) { r.Keys("p"); }, "?", HelpKind::kTopicMenu},
      {"alloy list", [](ProgramRun& r) { r.Keys("j30"); }, kF1Key, HelpKind::kAlloyPicker, 3},
      {"property sheet", [](ProgramRun& r) { r.Keys("j").Line("304"); }, "?", HelpKind::kPropertySheet},
      {"property guide", [](ProgramRun& r) { r.Keys("b"); }, "?", HelpKind::kPropertyGuide},
      {"weight table", [](ProgramRun& r) { r.Keys("t").Line("304"); }, "?", HelpKind::kWeightTable},
      {"calculators", [](ProgramRun& r) { r.Keys("t").Line("304").Keys("a"); }, "?", HelpKind::kCalculatorMenu},
      {"a calculator", [](ProgramRun& r) { r.Keys("t").Line("304").Keys("aa0.5"); }, kF1Key, HelpKind::kCalculator},
      {"print offer", [](ProgramRun& r) { r.Keys("c"); }, "?", HelpKind::kPrintOffer},
      {"space bar prompt", [](ProgramRun& r) { r.Keys("e"); }, "?", HelpKind::kSpaceBarPrompt},
      {"error message", [](ProgramRun& r) { r.FailPrinter(27).Keys("dp"); }, "?", HelpKind::kMessagePrompt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ProgramRun run(folder.path());
    c.reach(run);
    run.Snap().Key(c.key).Snap();
    for (int part = 1; part <= c.parts; ++part) run.Keys("x").Snap();
    run.Run();
    ASSERT_EQ(run.Shots().size(), static_cast<std::size_t>(c.parts) + 2);
    const Shot& before = run.ShotAt(0);
    const Shot& page = run.ShotAt(1);
    const Shot& last_part = run.ShotAt(static_cast<std::size_t>(c.parts));
    const Shot& after = run.ShotAt(static_cast<std::size_t>(c.parts) + 1);
    EXPECT_TRUE(ShowsText(page, HelpPageFor(c.page).title)) << page.Dump();
    EXPECT_TRUE(ShowsText(last_part, " Touch any key to return ")) << last_part.Dump();
    EXPECT_EQ(ShowsText(page, " Touch any key for more "), c.parts > 1) << page.Dump();
    EXPECT_EQ(page.Row(1), before.Row(1)) << "the header stays in sight";
    EXPECT_EQ(page.Row(2), before.Row(2));
    EXPECT_EQ(after.image.cells, before.image.cells) << after.Dump() << before.Dump();
    EXPECT_EQ(after.image.cursor_row, before.image.cursor_row);
    EXPECT_EQ(after.image.cursor_column, before.image.cursor_column);
    EXPECT_EQ(after.image.cursor_visible, before.image.cursor_visible);
    EXPECT_TRUE(run.TonesBetween(0, 2).empty());
    EXPECT_EQ(run.Printed(), "");
  }
}

// The screen goes on as if the page had never been there: the key that closed the page does
// nothing else, and the next key acts as usual.
TEST(Help, TheScreenGoesOnAfterThePage) {
  TempFolder folder;
  CopyRunFolder(folder);
  ProgramRun run(folder.path());
  run.Keys("?d").Snap().Keys("d").Snap().Run();
  EXPECT_EQ(run.ShotAt(0).Text(2, 38, 7), "Keldora") << run.ShotAt(0).Dump();
  EXPECT_EQ(run.ShotAt(1).Text(1, 28, 23), "ECONOMIC CONSIDERATIONS") << run.ShotAt(1).Dump();
}

TEST(Help, QuestionMarkIsTypedWhereTextIsTyped) {
  TempFolder folder;
  CopyRunFolder(folder);
  const struct {
    const char* where;
    const char* keys;
    int row;
    int column;
  } cases[] = {
      {"viewer's find", "d/a?b", 25, 18},
      {"search words", "/a?b", 5, 19},
      {"alloy list", "ja?b", 15, 52},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    ProgramRun run(folder.path());
    run.Keys(c.keys).Snap().Run();
    EXPECT_EQ(run.ShotAt(0).Text(c.row, c.column, 3), "a?b") << run.ShotAt(0).Dump();
  }
}

}  // namespace
}  // namespace keldora::testing
