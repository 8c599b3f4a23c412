#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_harness.h"

namespace keldora::testing {
namespace {

// Every letter opens its own screen, and on the way back the menu is drawn as it first was
// (also after screens that set their own titles, windows and colours).
TEST(LetterTable, EachLetterOpensItsScreenAndTheMenuComesBackTheSame) {
  struct Case {
    std::string letter;
    std::string shows;           // a text on the action's first screen
    std::vector<std::string> leave;  // keys that lead back to the menu
  };
  const Case cases[] = {
      {"a", "first introduction page", {" ", " "}},
      {"b", "selection page", {kEnterKey}},
      {"c", "CATEGORIES OF STAINLESS STEELS", {" "}},
      {"d", "ECONOMIC CONSIDERATIONS", {kEnterKey}},
      {"e", "NOMINAL COMPOSITION OF STAINLESS STEELS", {" ", " "}},
      {"f", "Corrosion Sub Menu", {"q"}},
      {"g", "SCALING TEMPERATURE IN AIR", {" ", kEnterKey}},
      {"h", "Forms and Finishes Sub Menu", {"q"}},
      {"i", "CRYOGENICS", {kEnterKey}},
      {"J", "Alloys on file are as follows:", {"0", kEnterKey}},
      {"k", "HEAT TREATING OF STAINLESS STEELS", {kEscapeKey}},
      {"l", "CLEANING OF STAINLESS STEELS", {kEnterKey}},
      {"m", "Machining Sub Menu", {"q"}},
      {"n", "MECHANICAL PROPERTIES OF COLD WORKED STAINLESS STEELS", {kEnterKey}},
      {"o", "FORMING OF STAINLESS STEELS", {kEnterKey}},
      {"p", "Joining Sub Menu", {"q"}},
      {"r", "ASTM & AMS Specifications", {"q"}},
      {"s", "FOREIGN EQUIVALENTS", {kEnterKey}},
      {"T", "WEIGHT ESTIMATE", {kEnterKey}},
  };
  TempFolder folder;
  for (const char* name : {"YOVADATA", "ECONOMIC.TXT", "CRYOGEN.TXT", "HeaTreat.txt", "Cleaning.TXT",
                           "ColdWork.TXT", "Forming.TXT", "SPCalien.TXT", "HIGHTEMP.TXT"})
    folder.CopyFromRunFolder(name);
  folder.WriteLines("Intro2.TXT", {"first introduction page"});
  folder.WriteLines("Intro3.TXT", {"second introduction page"});
  folder.WriteLines("Select1.TXT", {"selection page"});
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + c.letter);
    ProgramRun run(folder.path());
    run.Snap().Keys(c.letter).Snap();
    for (const std::string& key : c.leave) run.Key(key);
    run.Snap().Keys("q").Run();
    ASSERT_TRUE(run.Ended());
    ASSERT_EQ(run.Shots().size(), 3u);
    EXPECT_NE(run.ShotAt(1).Dump().find(c.shows), std::string::npos) << run.ShotAt(1).Dump();
    EXPECT_EQ(run.ShotAt(2).image.cells, run.ShotAt(0).image.cells) << run.ShotAt(2).Dump();
  }
}

}  // namespace
}  // namespace keldora::testing
