#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "kit/screen_kit.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

const std::string kPrompt =
    " For more information, Select Number, <P>rint, <C>ontinue, or <ENTER> for Menu ";

std::string PageLine(const std::string& page, int number) {
  std::string line = page + " line " + std::to_string(number);
  line.resize(80, '.');
  return line;
}

struct GuideDocument {
  char key;
  const char* title;
  const char* file_name;
};

const GuideDocument kDocuments[] = {
    {'1', "RESISTANCE TO PITTING AND CREVICE CORROSION", "PITTING.TXT"},
    {'2', "HIGH TEMPERATURE OXIDATION RESISTANCE", "HIGHOXID.TXT"},
    {'3', "GREATER RESISTANCE TO INTERGRANULAR CORROSION", "INTERCOR.TXT"},
    {'4', "HIGHER STRENGTH", "HIGHSTR.TXT"},
    {'5', "SPECIAL APPLICATIONS", "SPECAPPL.TXT"},
};

class PropertyGuide : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteLines("Select1.TXT", {PageLine("Select1", 1), PageLine("Select1", 2)});
    folder_.WriteLines("Select2.TXT", {PageLine("Select2", 1)});
    for (const GuideDocument& document : kDocuments)
      folder_.WriteLines(document.file_name, {std::string("Text of ") + document.file_name});
  }

  // What printing a page of 80-character lines gives: each fills a printer line, which
  // then ends by itself before the line end adds an empty one.
  static std::string PrintedPage(int title_blanks, const std::string& title, const std::vector<std::string>& lines) {
    std::string bytes = std::string(static_cast<std::size_t>(title_blanks), ' ') + title + "\r\n\r\n" +
                        "Data from YOVA Diskette" + std::string(47, ' ') + "Page 1 \r\n" + std::string(79, '~') +
                        "\r\n";
    for (const std::string& line : lines) bytes += line + "\r\n\r\n";
    return bytes + "\f\r\n";
  }

  TempFolder folder_;
};

TEST_F(PropertyGuide, SelectionPageAndPrompt) {
  ProgramRun run(folder_.path());
  run.Keys("b").Snap().Key(kEnterKey).Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Row(1), PageLine("Select1", 1)) << shot.Dump();
  EXPECT_EQ(shot.Row(2), PageLine("Select1", 2));
  EXPECT_EQ(shot.Row(3), std::string(80, ' '));
  EXPECT_EQ(shot.Row(25), kPrompt + " ");
  EXPECT_EQ(shot.Foreground(25, 1), 0);
  EXPECT_EQ(shot.Background(25, 79), 7);
  EXPECT_EQ(shot.Background(25, 80), 1);
  EXPECT_FALSE(shot.image.cursor_visible);
  EXPECT_EQ(run.ShotAt(1).Text(2, 38, 7), "Keldora");
}

TEST_F(PropertyGuide, NumberKeysOpenTheirDocumentsAndComeBack) {
  ProgramRun run(folder_.path());
  run.Keys("b").Snap();
  for (const GuideDocument& document : kDocuments) run.Keys(std::string(1, document.key)).Snap().Key(kEnterKey).Snap();
  run.Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  for (std::size_t i = 0; i < std::size(kDocuments); ++i) {
    const GuideDocument& document = kDocuments[i];
    const Shot& viewer = run.ShotAt(2 * i + 1);
    const std::string title = document.title;
    EXPECT_NE(viewer.Row(1).find(title), std::string::npos) << viewer.Dump();
    EXPECT_EQ(viewer.Text(3, 1, 9 + static_cast<int>(std::string(document.file_name).size())),
              std::string(" Text of ") + document.file_name);
    EXPECT_EQ(run.ShotAt(2 * i + 2).image.cells, run.ShotAt(0).image.cells) << document.key;
  }
}

TEST_F(PropertyGuide, OtherKeysReturnToTheMenu) {
  const std::vector<std::string> keys = {"6", "0", "a", "x", kEscapeKey, kEnterKey, kUpKey, kDownKey};
  ProgramRun run(folder_.path());
  for (const std::string& key : keys) run.Keys("b").Key(key).Snap();
  run.Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(run.ShotAt(i).Text(2, 38, 7), "Keldora") << i;
  EXPECT_EQ(run.Printed(), "");
  EXPECT_TRUE(run.Tones().empty());
}

TEST_F(PropertyGuide, PrintsTheSelectionPageUnderTheLastDocumentsTitle) {
  ProgramRun run(folder_.path());
  run.Keys("b2").Key(kEnterKey).Keys("p").Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.Printed(), PrintedPage(21, "HIGH TEMPERATURE OXIDATION RESISTANCE",
                                       {PageLine("Select1", 1), PageLine("Select1", 2)}));
  EXPECT_EQ(run.ShotAt(0).Row(25), kPrompt + " ");
}

// The prompt is erased as soon as the key is read: while the trap's message stands in the
// text window, row 25 is blank.
TEST_F(PropertyGuide, PrinterFailureShowsTheMessageOverAnErasedPrompt) {
  ProgramRun run(folder_.path());
  run.FailPrinter(27, 1);
  run.Keys("b").Keys("p").Snap().Keys(" ").Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& trap = run.ShotAt(0);
  EXPECT_EQ(trap.Row(10).substr(0, 51), "   Your printer tells me that it is out of paper.  ") << trap.Dump();
  EXPECT_EQ(trap.Row(25), std::string(80, ' '));
  EXPECT_EQ(trap.Background(25, 1), 1);
  EXPECT_EQ(run.ShotAt(1).Row(1), PageLine("Select1", 1));
  EXPECT_EQ(run.ShotAt(1).Row(25), kPrompt + " ");
}

TEST_F(PropertyGuide, ContinuationPageIsShownAndPrintedOnP) {
  ProgramRun run(folder_.path());
  run.Keys("b").Keys("c").Snap().Keys(" ").Snap().Keys("C").Keys("p").Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& continuation = run.ShotAt(0);
  EXPECT_EQ(continuation.Row(1), PageLine("Select2", 1)) << continuation.Dump();
  EXPECT_EQ(continuation.Text(25, 14, 55),
            "\xB0\xB1\xB2  Touch <P> to Print or <SPACE BAR> to continue  \xB2\xB1\xB0");
  EXPECT_EQ(run.ShotAt(1).Row(1), PageLine("Select1", 1));
  EXPECT_EQ(run.ShotAt(1).printed_before, 0u);
  EXPECT_EQ(run.ShotAt(2).Row(25), kPrompt + " ");
  // No document was opened, so the title is still the menu's date.
  EXPECT_EQ(run.Printed(), PrintedPage(34, "12-22-2026", {PageLine("Select2", 1)}));
}

TEST_F(PropertyGuide, SelectedNumberIsTheKeysCharacterCode) {
  const struct {
    const char* keys;
    int code;
  } cases[] = {{"1", 49}, {"c", 67}, {"p", 80}};
  for (const auto& c : cases) {
    ProgramRun run(folder_.path());
    run.Keys("b").Keys(c.keys).Run();  // the script ends inside the chosen action
    EXPECT_EQ(SelectedNumber, c.code) << c.keys;
  }
}

}  // namespace
}  // namespace keldora::testing

namespace keldora::testing {
namespace {

// E in the guide asks the three factors of the corrosion resistance class, line by line, and
// shows the class with the grades of the bundled tables beside their EN numbers.
TEST(CorrosionClassScreen, AsksTheFactorsAndShowsAndPrintsTheClass) {
  TempFolder folder;
  for (const char* name : {"Select1.TXT", "YOVADATA", "YOVAMODERN", "designations.tsv"}) folder.CopyFromRunFolder(name);
  ProgramRun run(folder.path());
  // 500 m from the Atlantic coast (line 4, F1 -7), clean air (0), washed by rain (0).
  run.Keys("bE").Snap().Keys("9\r").Snap().Keys("4\r").Snap().Keys("1\r1\r").Snap().Keys("p").Snap();
  run.Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& chlorides = run.ShotAt(0);
  EXPECT_NE(chlorides.Row(4).find("F1: Exposure to chlorides"), std::string::npos) << chlorides.Dump();
  EXPECT_NE(chlorides.Row(10).find("4.    -7   High risk"), std::string::npos) << chlorides.Dump();
  EXPECT_EQ(run.ShotAt(1).Row(4), chlorides.Row(4)) << "9 names no line: asked again";
  EXPECT_NE(run.ShotAt(2).Row(4).find("F2: Exposure to sulphur dioxide"), std::string::npos);
  const Shot& answer = run.ShotAt(3);
  EXPECT_NE(answer.Dump().find("CRF = F1 + F2 + F3 = -7: corrosion resistance class III"), std::string::npos)
      << answer.Dump();
  EXPECT_NE(answer.Dump().find("1.4404 (316L)"), std::string::npos);
  EXPECT_NE(answer.Dump().find("1.4462 (2205)"), std::string::npos);
  EXPECT_EQ(answer.Dump().find("1.4301"), std::string::npos) << "class II does not qualify";
  EXPECT_NE(run.Printed().find("corrosion resistance class III"), std::string::npos);
  EXPECT_NE(run.Printed().find("1.4410 (2507)"), std::string::npos);
}

TEST(CorrosionClassScreen, InsideAsksNoCleaningAndEnterAloneGoesBack) {
  TempFolder folder;
  folder.CopyFromRunFolder("Select1.TXT");
  ProgramRun run(folder.path());
  run.Keys("bE1\r1\r").Snap().Key(kEnterKey).Keys("E").Snap().Key(kEnterKey).Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_NE(run.ShotAt(0).Dump().find("corrosion resistance class I   "), std::string::npos) << run.ShotAt(0).Dump();
  EXPECT_EQ(run.ShotAt(2).Row(25).substr(0, 30), std::string(" For more information, Select ")) << "back at the guide";
}

}  // namespace
}  // namespace keldora::testing
