#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/program_harness.h"
#include "support/screen_picture.h"

namespace keldora::testing {
namespace {

struct MenuScreen {
  char letter;  // in the main menu
  ScreenPicture screen;
  std::vector<std::string> colours;  // '.' 7 on 1, 'W' 15 on 1
};

// The box, its bright title and separator, the items, the quit line and the prompt; nothing
// else on the screen.
const MenuScreen kMenuScreens[] = {
    {'p',
     {
         "",
         "",
         "                     ╔═══════════════════════════════════╗",
         "                     ║         Joining Sub Menu          ║",
         "                     ╟───────────────────────────────────╢",
         "                     ║                                   ║",
         "                     ║  A. Welding                       ║",
         "                     ║  B. Soldering                     ║",
         "                     ║  C. Brazing                       ║",
         "                     ║  D. Welding Alloys                ║",
         "                     ║  E. Soldering Alloys Composition  ║",
         "                     ║  F. Soldering Alloys Properties   ║",
         "                     ║  G. Brazing Alloys Composition    ║",
         "                     ║  H. Brazing Alloys Properties     ║",
         "                     ║                                   ║",
         "                     ║  Q. Go back to the menu           ║",
         "                     ║                                   ║",
         "                     ╚═══════════════════════════════════╝",
         "",
         "",
         "",
         "                            Please make a selection",
         "",
         "",
         "",
     },
     {"", "", "",
      ".......................WWWWWWWWWWWWWWWWWWWWWWWW",
      "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    {'r',
     {
         "",
         "",
         "                     ╔═══════════════════════════════════╗",
         "                     ║     ASTM & AMS Specifications     ║",
         "                     ╟───────────────────────────────────╢",
         "                     ║                                   ║",
         "                     ║  A. Plate, Sheet Strip & Wire     ║",
         "                     ║  B. Pipe                          ║",
         "                     ║  C. Tube                          ║",
         "                     ║  D. Welding Fittings              ║",
         "                     ║  E. Bearing Steels & Bolting      ║",
         "                     ║  F. Steel Bars                    ║",
         "                     ║  G. Forgings                      ║",
         "                     ║  H. Corrosion & Cleaning          ║",
         "                     ║  I. Wire - AMS                    ║",
         "                     ║  J. Rings - AMS                   ║",
         "                     ║  K. Welding - AMS                 ║",
         "                     ║  L. Miscellaneous - AMS           ║",
         "                     ║                                   ║",
         "                     ║  Q. Go back to the menu           ║",
         "                     ║                                   ║",
         "                     ╚═══════════════════════════════════╝",
         "",
         "                            Please make a selection",
         "",
     },
     {"", "", "",
      ".......................WWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    {'m',
     {
         "",
         "",
         "                     ╔════════════════════════════════════╗",
         "                     ║      Machining Sub Menu            ║",
         "                     ╟────────────────────────────────────╢",
         "                     ║                                    ║",
         "                     ║  A. Drilling                       ║",
         "                     ║  B. Milling                        ║",
         "                     ║  C. Tapping                        ║",
         "                     ║  D. Turning with high Speed Steel  ║",
         "                     ║  E. Turning with Carbide Tools     ║",
         "                     ║  F. Turning with Ceramic Tools     ║",
         "                     ║                                    ║",
         "                     ║  Q. Go back to the menu            ║",
         "                     ╚════════════════════════════════════╝",
         "",
         "",
         "",
         "",
         "                             Please make a selection",
         "",
         "",
         "",
         "",
         "",
     },
     {"", "", "",
      ".......................WWWWWWWWWWWWWWWWWWWWWWW",
      "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    {'f',
     {
         "",
         "",
         "                     ╔═══════════════════════════════════╗",
         "                     ║       Corrosion Sub Menu          ║",
         "                     ╟───────────────────────────────────╢",
         "                     ║                                   ║",
         "                     ║  A. Marine Atmospheres            ║",
         "                     ║  B. Resistance to Crevice Attack  ║",
         "                     ║  C. Chloride Stress Corrosion     ║",
         "                     ║  D. Intergranular Corrosion       ║",
         "                     ║  E. High Temperature Oxidation    ║",
         "                     ║  F. Pitting and Crevice Corrosion ║",
         "                     ║  G. Galvanic Corrosion            ║",
         "                     ║  H. Corrosion Resistance Class    ║",
         "                     ║  Q. Go back to the menu           ║",
         "                     ║                                   ║",
         "                     ╚═══════════════════════════════════╝",
         "",
         "",
         "",
         "",
         "                            Please make a selection",
         "",
         "",
         "",
     },
     {"", "", "",
      ".......................WWWWWWWWWWWWWWWWWWWWWWWW",
      "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    {'h',
     {
         "",
         "",
         "",
         "",
         "",
         "",
         "                        ╔═════════════════════════════╗",
         "                        ║ Forms and Finishes Sub Menu ║",
         "                        ╟─────────────────────────────╢",
         "                        ║    A. Product Forms         ║",
         "                        ║    B. Sheet Finishes        ║",
         "                        ║    C. Strip Finishes        ║",
         "                        ║    D. Structural Design     ║",
         "                        ║                             ║",
         "                        ║    Q. Return to main Menu   ║",
         "                        ║                             ║",
         "                        ╚═════════════════════════════╝",
         "",
         "",
         "",
         "                            Please make a selection",
         "",
         "",
         "",
         "",
     },
     {"", "", "", "", "", "", "",
      "..........................WWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
};

TEST(TopicMenus, EachMenuIsItsWholeScreen) {
  for (const MenuScreen& menu : kMenuScreens) {
    SCOPED_TRACE(std::string(1, menu.letter));
    TempFolder folder;
    ProgramRun run(folder.path());
    run.Keys(std::string(1, menu.letter)).Snap().Keys("q").Keys("q").Run();
    ASSERT_TRUE(run.Ended());
    const Shot& shot = run.ShotAt(0);
    EXPECT_EQ(PictureDifference(shot, menu.screen), "");
    EXPECT_EQ(ColourDifference(shot, {{{'.', 7, 1}, {'W', 15, 1}}, menu.colours}), "");
    EXPECT_FALSE(shot.image.cursor_visible);
  }
}

struct MenuDocument {
  char item;
  const char* title;
  const char* file_name;
};

struct MenuDocuments {
  char letter;
  std::vector<MenuDocument> documents;
};

const MenuDocuments kDocuments[] = {
    {'p',
     {{'a', "WELDING STAINLESS STEELS", "WELDING.TXT"},
      {'b', "SOFT SOLDERING STAINLESS STEELS", "SoftSold.txt"},
      {'c', "BRAZING STAINLESS STEELS", "Brazing.txt"},
      {'d', "COATED ELECTRODES AND WELDING WIRES", "WELDMAT.TXT"},
      {'e', "SOFT SOLDERS FOR STAINLESS STEELS", "Solder.TXT"},
      {'f', "SOLDERING ALLOYS FOR STAINLESS STEELS", "Solder2.txt"},
      {'g', "STAINLESS STEELS BRAZING ALLOYS", "Silver.txt"},
      {'h', "SILVER BRAZING ALLOYS FOR STAINLESS STEELS", "Silver2.txt"}}},
    {'r',
     {{'a', "ASTM AND AMS SPECIFICATIONS: PLATE, STRIP, SHEET & WIRE", "SPCPLATE.TXT"},
      {'b', "ASTM SPECIFICATIONS: PIPE", "SPCPIPE.txt"},
      {'c', "ASTM AND AMS SPECIFICATIONS: TUBES", "SPCTUBES.txt"},
      {'d', "ASTM SPECIFICATIONS: WELDING FITTINGS", "SPCFITNG.TXT"},
      {'e', "ASTM: BEARING STEELS & BOLTING", "SPCBEARG.TXT"},
      {'f', "ASTM AND AMS SPECIFICATIONS: STEEL BARS", "SPCBARS.txt"},
      {'g', "ASTM AND AMS SPECIFICATIONS: FORGINGS", "SPCFORGE.txt"},
      {'h', "ASTM SPECIFICATIONS: CORROSION & CLEANING", "SPCCORR.txt"},
      {'i', "AMS SPECIFICATIONS: WIRE", "SPCWIRE.TXT"},
      {'j', "AMS SPECIFICATIONS: RINGS", "SPCRINGS.TXT"},
      {'k', "AMS SPECIFICATIONS: WELDING", "SPCWELD.TXT"},
      {'l', "AMS SPECIFICATIONS: MISCELLANEOUS", "SPCMISC.TXT"}}},
    {'m',
     {{'a', "DRILLING STAINLESS STEELS", "DRILLING.TXT"},
      {'b', "MILLING STAINLESS STEELS", "MILLING.txt"},
      {'c', "TAPPING STAINLESS STEELS", "TAPPING.TXT"},
      {'d', "TURNING STAINLESS STEELS WITH HIGH SPEED STEEL", "TURNHISP.TXT"},
      {'e', "TURNING STAINLESS STEELS WITH CARBIDE TOOLS", "TURNCARB.TXT"},
      {'f', "TURNING STAINLESS STEELS WITH CERAMIC TOOLS", "TURNCERM.TXT"}}},
    {'f',
     {{'a', "RESISTANCE TO CORROSION IN MARINE ATMOSPHERES", "MARINE.TXT"},
      {'b', "RESISTANCE TO CREVICE ATTACK", "SEAWATER.TXT"},
      {'c', "RESISTANCE TO CHLORIDE STRESS CORROSION CRACKING", "CL_RESIS.TXT"},
      {'d', "GREATER RESISTANCE TO INTERGRANULAR CORROSION", "INTERCOR.TXT"},
      {'e', "HIGH TEMPERATURE OXIDATION RESISTANCE", "HIGHOXID.TXT"},
      {'f', "RESISTANCE TO PITTING AND CREVICE CORROSION", "PITTING.TXT"},
      {'g', "GALVANIC CORROSION", "GALVANIC.TXT"},
      {'h', "CORROSION RESISTANCE CLASS (EN 1993-1-4)", "CRCLASS.TXT"}}},
    {'h',
     {{'a', "STAINLESS STEEL PRODUCT FORMS", "FORMS.TXT"},
      {'b', "STAINLESS STEEL SHEET FINISHES", "SHEETFIN.TXT"},
      {'c', "STAINLESS STEEL STRIP FINISHES", "STRIPFIN.TXT"},
      {'d', "STRUCTURAL DESIGN FOR STAINLESS STEEL", "STRUCTUR.TXT"}}},
};

// The text between the leading and the trailing blanks.
std::string Stripped(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Each item opens its own file under its own title, and the viewer returns to the sub-menu.
TEST(TopicMenus, ItemLettersOpenTheirDocumentsAndComeBack) {
  for (const MenuDocuments& menu : kDocuments) {
    SCOPED_TRACE(std::string(1, menu.letter));
    TempFolder folder;
    for (const MenuDocument& document : menu.documents)
      folder.WriteLines(document.file_name, {std::string("Text of ") + document.file_name});
    ProgramRun run(folder.path());
    run.Keys(std::string(1, menu.letter)).Snap();
    for (const MenuDocument& document : menu.documents)
      run.Keys(std::string(1, document.item)).Snap().Key(document.item == 'a' ? kEscapeKey : kEnterKey).Snap();
    run.Key(kEnterKey).Snap().Keys("q").Run();
    ASSERT_TRUE(run.Ended());
    const Shot& menu_shot = run.ShotAt(0);
    for (std::size_t i = 0; i < menu.documents.size(); ++i) {
      const MenuDocument& document = menu.documents[i];
      const Shot& viewer = run.ShotAt(2 * i + 1);
      EXPECT_EQ(Stripped(viewer.Row(1)), document.title) << viewer.Dump();
      EXPECT_EQ(Stripped(viewer.Row(3)), std::string("Text of ") + document.file_name);
      EXPECT_EQ(run.ShotAt(2 * i + 2).image.cells, menu_shot.image.cells) << document.item;
    }
    EXPECT_EQ(run.ShotAt(2 * menu.documents.size() + 1).Text(2, 38, 7), "Keldora");  // ENTER leaves
  }
}

TEST(TopicMenus, LettersThatNameNothingSoundOtherKeysAreSilent) {
  const struct {
    char menu;
    std::string sounding;
  } cases[] = {
      {'p', "IJKLMNOPRSTUVWXYZijz"},
      {'r', "MNOPRSTUVWXYZm"},
      {'m', "GHIJKLMNOPRSTUVWXYZg"},
      {'f', "IJKLMNOPRSTUVWXYZi"},
      {'h', "EFGHIJKLMNOPRSTUVWXYZe"},
  };
  const std::vector<std::string> silent = {"1", " ", kEscapeKey, "[", "@", kUpKey, kLeftKey, kPageDownKey};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.menu));
    TempFolder folder;
    ProgramRun run(folder.path());
    run.Keys(std::string(1, c.menu)).Snap();
    for (const char letter : c.sounding) run.Keys(std::string(1, letter)).Snap();
    for (const std::string& key : silent) run.Key(key).Snap();
    run.Keys("Q").Snap().Keys("q").Run();
    ASSERT_TRUE(run.Ended());
    const Shot& first = run.ShotAt(0);
    std::size_t shot = 0;
    for (const char letter : c.sounding) {
      EXPECT_EQ(run.TonesBetween(shot, shot + 1), TopCueTones()) << letter;
      EXPECT_EQ(run.ShotAt(++shot).image.cells, first.image.cells) << letter;
    }
    for (std::size_t key = 0; key < silent.size(); ++key) {
      EXPECT_TRUE(run.TonesBetween(shot, shot + 1).empty()) << "silent key " << key;
      EXPECT_EQ(run.ShotAt(++shot).image.cells, first.image.cells) << "silent key " << key;
    }
    EXPECT_EQ(run.ShotAt(shot + 1).Text(2, 38, 7), "Keldora");
  }
}

}  // namespace
}  // namespace keldora::testing
