// The mouse as a user meets it: a click on a menu line, a designation or a prompt does what
// its key does, the wheel in the viewer moves as Up and Down do, and every other click or
// notch does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/program_harness.h"

namespace keldora::testing {
namespace {

using Script = std::function<void(ProgramRun&)>;

class Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"YOVADATA", "ECONOMIC.TXT", "SoftSold.txt", "SPCTUBES.txt", "DRILLING.TXT",
                             "GALVANIC.TXT", "FORMS.TXT", "Intro2.TXT", "Intro3.TXT"})
      folder_.CopyFromRunFolder(name);
  }

  // The screen after the script, and what it printed and sounded.
  struct Result {
    Shot shot;
    std::string printed;
    std::vector<Tone> tones;
    bool ended;
  };
  Result Run(const Script& script) const {
    ProgramRun run(folder_.path());
    script(run);
    run.Snap().Run();
    return {run.Shots().empty() ? run.Final() : run.Shots().back(), run.Printed(), run.Tones(), run.Ended()};
  }

  // Where the text stands on the screen the script leads to: row and column of its first
  // character (and of its last, in `last`).
  std::pair<int, int> Place(const Script& script, const std::string& text, int* last = nullptr) const {
    const Shot shot = Run(script).shot;
    for (int row = 1; row <= 25; ++row) {
      const std::size_t at = shot.Row(row).find(text);
      if (at == std::string::npos) continue;
      if (last != nullptr) *last = static_cast<int>(at + text.size());
      return {row, static_cast<int>(at) + 1};
    }
    ADD_FAILURE() << "'" << text << "' is not on the screen\n" << shot.Dump();
    return {1, 1};
  }

  // A click (or a notch) after `before` must leave what pressing `keys` leaves.
  void ExpectSameAs(const Script& before, const Script& mouse, const std::vector<std::string>& keys,
                    const std::string& what) const {
    const Result clicked = Run([&](ProgramRun& run) {
      before(run);
      mouse(run);
    });
    const Result typed = Run([&](ProgramRun& run) {
      before(run);
      for (const std::string& key : keys) run.Key(key);
    });
    EXPECT_EQ(clicked.shot.Dump(), typed.shot.Dump()) << what;
    EXPECT_EQ(clicked.printed, typed.printed) << what;
    EXPECT_EQ(clicked.tones, typed.tones) << what;
    EXPECT_EQ(clicked.ended, typed.ended) << what;
  }

  // A click after `before` must change nothing.
  void ExpectNothing(const Script& before, const Script& mouse, const std::string& what) const {
    ExpectSameAs(before, mouse, {}, what);
  }

  TempFolder folder_;
};

Script Keys(std::string keys) {
  return [keys](ProgramRun& run) { run.Keys(keys); };
}

TEST_F(Mouse, AClickOnAMenuLineActsAsItsLetter) {
  struct Line {
    const char* reach;  // keys from the start to the menu
    const char* text;   // from its letter on
    const char* letter;
  };
  const Line lines[] = {
      {"", "D. Economic Considerations", "d"},     {"", "Q. QUIT", "q"},
      {"p", "B. Soldering", "b"},                  {"p", "Q. Go back to the menu", "q"},
      {"r", "C. Tube", "c"},                       {"m", "A. Drilling", "a"},
      {"f", "G. Galvanic Corrosion", "g"},         {"h", "A. Product Forms", "a"},
      {"t304\ra", "C. Sheet or Plate", "c"},       {"t304\ra", "Q. Go back to the menu", "q"},
  };
  for (const Line& line : lines) {
    const std::string what = std::string(line.reach) + " then " + line.text;
    int last = 0;
    const auto [row, column] = Place(Keys(line.reach), line.text, &last);
    ExpectSameAs(Keys(line.reach), [=](ProgramRun& run) { run.Click(row, column); }, {line.letter}, what + " (letter)");
    ExpectSameAs(Keys(line.reach), [=](ProgramRun& run) { run.Click(row, last); }, {line.letter}, what + " (end)");
    ExpectNothing(Keys(line.reach), [=](ProgramRun& run) { run.Click(row, column - 2); }, what + " (before it)");
    ExpectNothing(Keys(line.reach), [=](ProgramRun& run) { run.Click(row, last + 1); }, what + " (after it)");
  }
}

TEST_F(Mouse, OtherClicksAndTheWheelDoNothingOnMenus) {
  for (const char* reach : {"", "p", "t304\ra"}) {
    ExpectNothing(Keys(reach), [](ProgramRun& run) { run.Click(1, 1).Click(12, 60).Click(25, 80); }, reach);
    ExpectNothing(Keys(reach), [](ProgramRun& run) { run.Wheel(2).Wheel(-2); }, reach);
  }
  // The main menu's labels and its boxes are no lines to choose.
  const auto [row, column] = Place(Keys(""), "INTRODUCTION");
  ExpectNothing(Keys(""), [=](ProgramRun& run) { run.Click(row, column); }, "label");
}

TEST_F(Mouse, AClickOnADesignationChoosesItAsIfTyped) {
  for (const char* shown : {"316L", "17-4P"}) {
    const std::string typed = shown == std::string("17-4P") ? "17-4PH" : shown;
    const auto [row, column] = Place(Keys("j"), shown);
    // What was typed before the click gives way to the designation.
    const Result clicked = Run([=](ProgramRun& run) { run.Keys("j30").Click(row, column + 1); });
    const Result entered = Run([=](ProgramRun& run) { run.Keys("j").Line(typed); });
    EXPECT_EQ(clicked.shot.Dump(), entered.shot.Dump()) << shown;
  }
  // Clicks beside the designations, on the question, and the wheel type nothing.
  const auto [row, column] = Place(Keys("j"), "316L");
  ExpectNothing(Keys("j30"), [=](ProgramRun& run) { run.Click(row, column + 6).Click(15, 30).Wheel(1); }, "picker");
}

TEST_F(Mouse, AClickOnTheSpaceBarPromptActsAsTheSpaceBar) {
  const auto [row, column] = Place(Keys("a"), "Touch <SPACE BAR> to continue");
  ExpectSameAs(Keys("a"), [=](ProgramRun& run) { run.Click(row, column); }, {" "}, "intro page");
  ExpectSameAs(Keys("a"), [=](ProgramRun& run) { run.Click(row, column - 1); }, {" "}, "its first blank");
  ExpectNothing(Keys("a"), [=](ProgramRun& run) { run.Click(row - 1, column).Click(row, 2).Wheel(1); }, "beside it");
}

TEST_F(Mouse, OnThePrintPromptPPrintsAndTheRestContinues) {
  const auto [row, column] = Place(Keys("c"), "<P>");
  ExpectSameAs(Keys("c"), [=](ProgramRun& run) { run.Click(row, column + 1); }, {"p"}, "on <P>");
  ExpectSameAs(Keys("c"), [=](ProgramRun& run) { run.Click(row, column + 3); }, {" "}, "beside <P>");
  ExpectSameAs(Keys("c"), [=](ProgramRun& run) { run.Click(row, 14); }, {" "}, "the line's first cell");
  ExpectNothing(Keys("c"), [=](ProgramRun& run) { run.Click(row, 13).Click(row - 1, column).Wheel(-1); }, "off it");
}

TEST_F(Mouse, TheViewerWheelMovesThreeLinesAsUpAndDownDo) {
  const std::string down = kDownKey, up = kUpKey;
  const Script open = Keys("d");
  ExpectSameAs(open, [](ProgramRun& run) { run.Wheel(2); }, {down, down, down, down, down, down}, "two down");
  ExpectSameAs(open, [](ProgramRun& run) { run.Wheel(1).Wheel(-1); }, {down, down, down, up, up, up}, "back");
  // At the top each of the three lines sounds the top cue, as three presses of Up do.
  ExpectSameAs(open, [](ProgramRun& run) { run.Wheel(-1); }, {up, up, up}, "at the top");
  // At the end each line past it sounds the end cue.
  const Script at_end = [](ProgramRun& run) { run.Keys("d").Key(kEndKey); };
  ExpectSameAs(at_end, [](ProgramRun& run) { run.Wheel(1); }, {down, down, down}, "at the end");
  // Also where the main menu had a line: its targets went with it.
  ExpectNothing(open, [](ProgramRun& run) { run.Click(10, 10).Click(25, 5).Click(7, 22); }, "clicks in the viewer");
}

// In the library search a click on a result opens it, as moving the bar there and ENTER do,
// and the wheel moves the bar three rows.
TEST_F(Mouse, AClickOnAResultOpensItAndTheWheelMovesTheBar) {
  const std::string down = kDownKey, up = kUpKey, enter = "\r";
  const Script results = Keys("/steel\r");
  ExpectSameAs(results, [](ProgramRun& run) { run.Click(11, 40); }, {down, down, enter}, "third result");
  ExpectSameAs([](ProgramRun& run) { run.Keys("/steel\r").Key(kDownKey).Key(kDownKey).Key(kDownKey); },
               [](ProgramRun& run) { run.Click(9, 3); }, {up, up, up, enter}, "first result, bar below it");
  ExpectSameAs(results, [](ProgramRun& run) { run.Click(9, 79); }, {enter}, "the bar's own row");
  // After the viewer the rows act again, from where the bar was left.
  ExpectSameAs(
      [](ProgramRun& run) { run.Keys("/steel\r").Key(kDownKey).Key("\r").Key("\r"); },
      [](ProgramRun& run) { run.Click(12, 20); }, {down, down, enter}, "back from the viewer");
  ExpectSameAs(results, [](ProgramRun& run) { run.Wheel(1); }, {down, down, down}, "wheel down");
  ExpectSameAs(results, [](ProgramRun& run) { run.Wheel(-1); }, {up, up, up}, "wheel up at the top");
  ExpectNothing(results, [](ProgramRun& run) { run.Click(7, 10).Click(5, 30).Click(9, 1).Click(25, 5); },
                "the count, the words, the frame, the key line");
  // While words are typed the wheel does nothing and a click types nothing.
  ExpectNothing(Keys("/ste"), [](ProgramRun& run) { run.Wheel(1).Click(5, 30).Click(9, 10); }, "typing");
}

}  // namespace
}  // namespace keldora::testing
