#include "documents/topic_menus.h"

#include <span>

#include "documents/topic_menu.h"

namespace keldora {
namespace {

constexpr const char* kBackToMenu = "  Q. Go back to the menu";

const TopicItem kJoiningItems[] = {
    {"  A. Welding", {"WELDING STAINLESS STEELS", "WELDING.TXT"}},
    {"  B. Soldering", {"SOFT SOLDERING STAINLESS STEELS", "SoftSold.txt"}},
    {"  C. Brazing", {"BRAZING STAINLESS STEELS", "Brazing.txt"}},
    {"  D. Welding Alloys", {"COATED ELECTRODES AND WELDING WIRES", "WELDMAT.TXT"}},
    {"  E. Soldering Alloys Composition", {"SOFT SOLDERS FOR STAINLESS STEELS", "Solder.TXT"}},
    {"  F. Soldering Alloys Properties", {"SOLDERING ALLOYS FOR STAINLESS STEELS", "Solder2.txt"}},
    {"  G. Brazing Alloys Composition", {"STAINLESS STEELS BRAZING ALLOYS", "Silver.txt"}},
    {"  H. Brazing Alloys Properties", {"SILVER BRAZING ALLOYS FOR STAINLESS STEELS", "Silver2.txt"}},
};

const TopicItem kSpecificationItems[] = {
    {"  A. Plate, Sheet Strip & Wire", {"ASTM AND AMS SPECIFICATIONS: PLATE, STRIP, SHEET & WIRE",
     "SPCPLATE.TXT"}},
    {"  B. Pipe", {"ASTM SPECIFICATIONS: PIPE", "SPCPIPE.txt"}},
    {"  C. Tube", {"ASTM AND AMS SPECIFICATIONS: TUBES", "SPCTUBES.txt"}},
    {"  D. Welding Fittings", {"ASTM SPECIFICATIONS: WELDING FITTINGS", "SPCFITNG.TXT"}},
    {"  E. Bearing Steels & Bolting", {"ASTM: BEARING STEELS & BOLTING", "SPCBEARG.TXT"}},
    {"  F. Steel Bars", {"ASTM AND AMS SPECIFICATIONS: STEEL BARS", "SPCBARS.txt"}},
    {"  G. Forgings", {"ASTM AND AMS SPECIFICATIONS: FORGINGS", "SPCFORGE.txt"}},
    {"  H. Corrosion & Cleaning", {"ASTM SPECIFICATIONS: CORROSION & CLEANING", "SPCCORR.txt"}},
    {"  I. Wire - AMS", {"AMS SPECIFICATIONS: WIRE", "SPCWIRE.TXT"}},
    {"  J. Rings - AMS", {"AMS SPECIFICATIONS: RINGS", "SPCRINGS.TXT"}},
    {"  K. Welding - AMS", {"AMS SPECIFICATIONS: WELDING", "SPCWELD.TXT"}},
    {"  L. Miscellaneous - AMS", {"AMS SPECIFICATIONS: MISCELLANEOUS", "SPCMISC.TXT"}},
};

const TopicItem kMachiningItems[] = {
    {"  A. Drilling", {"DRILLING STAINLESS STEELS", "DRILLING.TXT"}},
    {"  B. Milling", {"MILLING STAINLESS STEELS", "MILLING.txt"}},
    {"  C. Tapping", {"TAPPING STAINLESS STEELS", "TAPPING.TXT"}},
    {"  D. Turning with high Speed Steel", {"TURNING STAINLESS STEELS WITH HIGH SPEED STEEL",
     "TURNHISP.TXT"}},
    {"  E. Turning with Carbide Tools", {"TURNING STAINLESS STEELS WITH CARBIDE TOOLS", "TURNCARB.TXT"}},
    {"  F. Turning with Ceramic Tools", {"TURNING STAINLESS STEELS WITH CERAMIC TOOLS", "TURNCERM.TXT"}},
};

const TopicItem kCorrosionItems[] = {
    {"  A. Marine Atmospheres", {"RESISTANCE TO CORROSION IN MARINE ATMOSPHERES", "MARINE.TXT"}},
    {"  B. Resistance to Crevice Attack", {"RESISTANCE TO CREVICE ATTACK", "SEAWATER.TXT"}},
    {"  C. Chloride Stress Corrosion", {"RESISTANCE TO CHLORIDE STRESS CORROSION CRACKING",
     "CL_RESIS.TXT"}},
    {"  D. Intergranular Corrosion", {"GREATER RESISTANCE TO INTERGRANULAR CORROSION", "INTERCOR.TXT"}},
    {"  E. High Temperature Oxidation", {"HIGH TEMPERATURE OXIDATION RESISTANCE", "HIGHOXID.TXT"}},
    {"  F. Pitting and Crevice Corrosion", {"RESISTANCE TO PITTING AND CREVICE CORROSION",
     "PITTING.TXT"}},
    {"  G. Galvanic Corrosion", {"GALVANIC CORROSION", "GALVANIC.TXT"}},
    {"  H. Corrosion Resistance Class", {"CORROSION RESISTANCE CLASS (EN 1993-1-4)", "CRCLASS.TXT"}},
};

const TopicItem kFormsItems[] = {
    {"  A. Product Forms", {"STAINLESS STEEL PRODUCT FORMS", "FORMS.TXT"}},
    {"  B. Sheet Finishes", {"STAINLESS STEEL SHEET FINISHES", "SHEETFIN.TXT"}},
    {"  C. Strip Finishes", {"STAINLESS STEEL STRIP FINISHES", "STRIPFIN.TXT"}},
    {"  D. Structural Design", {"STRUCTURAL DESIGN FOR STAINLESS STEEL", "STRUCTUR.TXT"}},
};

const TopicMenu kJoiningMenu = {
    .box_left = 22, .box_right = 58, .box_top = 3, .box_bottom = 18,
    .box_title = "        Joining Sub Menu",
    .item_column = 23, .first_item_row = 7, .items = kJoiningItems,
    .quit_line = kBackToMenu, .quit_row = 16,
    .prompt_row = 22, .prompt_column = 28,
};
const TopicMenu kSpecificationsMenu = {
    .box_left = 22, .box_right = 58, .box_top = 3, .box_bottom = 22,
    .box_title = "    ASTM & AMS Specifications",
    .item_column = 23, .first_item_row = 7, .items = kSpecificationItems,
    .quit_line = kBackToMenu, .quit_row = 20,
    .prompt_row = 24, .prompt_column = 28,
};
const TopicMenu kMachiningMenu = {
    .box_left = 22, .box_right = 59, .box_top = 3, .box_bottom = 15,
    .box_title = "     Machining Sub Menu",
    .item_column = 23, .first_item_row = 7, .items = kMachiningItems,
    .quit_line = kBackToMenu, .quit_row = 14,
    .prompt_row = 20, .prompt_column = 29,
};
const TopicMenu kCorrosionMenu = {
    .box_left = 22, .box_right = 58, .box_top = 3, .box_bottom = 17,
    .box_title = "      Corrosion Sub Menu",
    .item_column = 23, .first_item_row = 7, .items = kCorrosionItems,
    .quit_line = kBackToMenu, .quit_row = 15,
    .prompt_row = 22, .prompt_column = 28,
};
const TopicMenu kFormsMenu = {
    .box_left = 25, .box_right = 55, .box_top = 7, .box_bottom = 17,
    .box_title = "Forms and Finishes Sub Menu",
    .item_column = 28, .first_item_row = 10, .items = kFormsItems,
    .quit_line = "  Q. Return to main Menu ", .quit_row = 15,
    .prompt_row = 21, .prompt_column = 28,
};

}  // namespace

void ShowJoiningMenu() { RunTopicMenu(kJoiningMenu); }
void ShowSpecificationsMenu() { RunTopicMenu(kSpecificationsMenu); }
void ShowMachiningMenu() { RunTopicMenu(kMachiningMenu); }
void ShowCorrosionMenu() { RunTopicMenu(kCorrosionMenu); }
void ShowFormsMenu() { RunTopicMenu(kFormsMenu); }

DocumentList JoiningDocuments() { return DocumentsOf(kJoiningMenu); }
DocumentList SpecificationsDocuments() { return DocumentsOf(kSpecificationsMenu); }
DocumentList MachiningDocuments() { return DocumentsOf(kMachiningMenu); }
DocumentList CorrosionDocuments() { return DocumentsOf(kCorrosionMenu); }
DocumentList FormsDocuments() { return DocumentsOf(kFormsMenu); }

}  // namespace keldora
