#include "app/main_menu.h"

#include <string>

#include "app/letter_table.h"
#include "app/startup.h"
#include "console/clock.h"
#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "kit/help.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

struct MenuLine {
  int row;
  const char* text;
  int label_column;  // 0 when the row has no group label
  const char* label;
};

const MenuLine kTopics[] = {
    {4, " \xDA A. Introduction", 0, ""},
    {5, " \xB3 B. The Stainless Steel Family", 4, "INTRODUCTION"},
    {6, " \xB3 C. Categories of Stainless", 0, ""},
    {7, " \xC0 D. Economic Considerations", 0, ""},
    {8, " \xDA E. Alloy Composition", 0, ""},
    {9, " \xB3 F. Corrosion Resistance", 0, ""},
    {10, " \xB3 G. High Temperature Properties", 4, "  PROPERTIES"},
    {11, " \xB3 H. Forms, Finishes and Structural", 0, ""},
    {12, " \xB3 I. Cryogenic Properties", 0, ""},
    {13, " \xC0 J. Properties by Alloy ", 0, ""},
    {14, " \xDA K. Heat Treating", 0, ""},
    {15, " \xB3 L. Cleaning", 0, ""},
    {16, " \xB3 M. Machining", 4, " FABRICATION"},
    {17, " \xB3 N. Cold Working", 0, ""},
    {18, " \xB3 O. Forming", 0, ""},
    {19, " \xC0 P. Welding, Soldering and Brazing", 0, ""},
    {20, " \xDA R. Specifications and Codes", 0, ""},
    {21, " \xB3 S. Foreign Alloy Equivalents", 3, "SPECIFICATIONS"},
    {22, " \xC0 T. Estimating Weights by Alloys", 5, "& WEIGHTS"},
};

constexpr const char* kQuitLine = "   Q. QUIT";

struct PlacedText {
  int row;
  int column;
  const char* text;
};

void DrawTopics() {
  for (const MenuLine& topic : kTopics) {
    MoveCursor(topic.row, 18);
    PrintLine(topic.text);
    if (topic.label_column != 0) {
      MoveCursor(topic.row, topic.label_column);
      PrintLine(topic.label);
    }
  }
  MoveCursor(23, 18);
  SetColors(15, 1);
  PrintLine(kQuitLine);
  SetColors(7, 1);
  for (const MenuLine& topic : kTopics) AddMouseTarget(MenuLineTarget(topic.row, 18, topic.text));
  AddMouseTarget(MenuLineTarget(23, 18, kQuitLine));
}

void DrawCreditBox() {
  DrawBox(55, 78, 4, 13);
  MoveCursor(5, 56);
  PrintText("   Program provided");
  MoveCursor(6, 56);
  PrintText("        by the");
  SetColors(15);
  MoveCursor(7, 56);
  PrintLine("  Yovanine");
  MoveCursor(8, 56);
  PrintText("             - ");
  MoveCursor(8, 71);
  PrintLine("YOVA");
  MoveCursor(10, 58);
  PrintText(" YOVA ");
  SetColors(7);
  PrintText("assumes no");
  MoveCursor(11, 56);
  PrintText(" liability for misuse,");
  MoveCursor(12, 56);
  PrintText(" errors, or omissions.");
}

void DrawPromptBox() {
  DrawBox(58, 75, 17, 23);
  SetColors(15, 1);
  const PlacedText lines[] = {
      {18, 61, " Press the"}, {19, 62, "Letter key"}, {20, 60, " corresponding"},
      {21, 63, "to your"},    {22, 62, "Selection"},
  };
  for (const PlacedText& line : lines) {
    MoveCursor(line.row, line.column);
    PrintLine(line.text);
  }
  SetColors(7, 1);
}

void DrawBottomLine() {
  MoveCursor(24, 62);
  PrintText(ReleaseText);
  MoveCursor(24, 4);
  SetColors(7, 1);
  PrintText("[");
  SetColors(15, 1);
  PrintText(" YOVA");
  SetColors(7, 1);
  PrintText(" ]");
}

// Keeps the clock current until a key not below "A", or the search key, comes; the help
// keys show the menu's keys on the way.
void AwaitLetter() {
  const HelpScope help(HelpKind::kMainMenu);
  while (MenuChoice < "A" && MenuChoice != std::string(1, kSearchKey)) {
    MoveCursor(2, 70);
    SetCursorVisible(false);
    PrintText(TimeOfDayText());
    const std::string key = ReadKeyNoWait();
    MenuChoice = OfferSharedKey(key, KeyUse::kCommand) ? "" : UpperCase(key);
  }
}

}  // namespace

void DrawMainMenu() {
  ClearScreen();
  ScreenTitle = TodayText;
  HeaderTitle = ProductTitle;
  DrawScreenFrame();
  DrawTopics();
  DrawCreditBox();
  DrawPromptBox();
  DrawBottomLine();
}

void RunMainMenu() {
  for (;;) {
    DrawMainMenu();
    AwaitLetter();
    ActOnLetter(MenuChoice);
    MenuChoice.clear();
  }
}

}  // namespace keldora
