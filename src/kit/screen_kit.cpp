#include "kit/screen_kit.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ascii_case.h"
#include "console/clock.h"
#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "kit/help.h"
#include "picture/picture.h"

namespace keldora {

std::string MenuChoice;
std::int16_t SelectedNumber = 0;
std::string ScreenTitle;
std::string HeaderTitle;

namespace {

std::string Repeat(char character, int count) {
  return std::string(static_cast<std::size_t>(count > 0 ? count : 0), character);
}

void DrawFrameBody() {
  ClearScreen();
  PrintLine(FrameRule('\xC9', '\xCB', '\xBB'));
  MoveCursor(2, 1);
  PrintText("\xBA");
  TabTo(CentredColumn(2, 14, ScreenTitle.size()));
  PrintText(ScreenTitle);
  MoveCursor(2, 16);
  PrintText("\xBA");
  TabTo(67);
  PrintText("\xBA");
  PrintText("  ");
  PrintText(TimeOfDayText());
  MoveCursor(2, 80);
  PrintLine("\xBA");
  MoveCursor(3, 1);
  PrintLine(FrameRule('\xCC', '\xCA', '\xB9'));
  for (int row = 4; row <= 23; ++row) {
    MoveCursor(row);
    PrintText("\xBA");
    MoveCursor(row, 80);
    PrintLine("\xBA");
  }
  PrintText("\xC8" + Repeat('\xCD', 78) + "\xBC");
}

// A part of a prompt a click on acts as a key.
struct HotLabel {
  std::string_view label;  // "<P>"
  const char* key;         // "P"
};

// Shows a prompt in black on white at (row, column) and waits for one key, the help keys
// showing the keys of `help`. A click on the prompt acts as the space bar, and on one of its
// labels as that label's key.
std::string PromptForKey(int row, int column, std::string_view prompt, HelpKind help,
                         std::initializer_list<HotLabel> hot = {}) {
  const HelpScope keys(help);
  MoveCursor(row, column);
  SetCursorVisible(false);
  SetColors(0, 7);
  PrintText(prompt);
  std::vector<MouseTarget> targets;
  for (const HotLabel& label : hot)
    if (const std::size_t at = prompt.find(label.label); at != std::string_view::npos)
      targets.push_back(TextTarget(row, column + static_cast<int>(at), label.label, label.key));
  targets.push_back(TextTarget(row, column, prompt, " "));
  const MouseScope mouse(targets);
  return WaitForAnyKey();
}

// The row-25 prompt's end: blue again, and the key upper-cased in MenuChoice.
void EndPrintOffer() {
  MoveCursor(25, 1);
  SetCursorVisible(true);
  SetColors(7, 1);
  PrintText(Repeat(' ', 79));
  MenuChoice = UpperCase(MenuChoice);
}

void PlaySweep(int from, int to, int step) {
  for (int hertz = from; step > 0 ? hertz <= to : hertz >= to; hertz += step) PlayTone(hertz, 1);
}

}  // namespace

std::string FrameRule(char left, char joint, char right) {
  return left + Repeat('\xCD', 14) + joint + Repeat('\xCD', 50) + joint + Repeat('\xCD', 12) + right;
}

void ResetScreenKit() {
  MenuChoice.clear();
  SelectedNumber = 0;
  ScreenTitle.clear();
  HeaderTitle.clear();
}

std::string UpperCase(std::string text) { return AsciiUpper(std::move(text)); }

int CentredColumn(double base, double room, std::size_t length) {
  return RoundToInteger(static_cast<float>(base + (room - static_cast<double>(length)) / 2));
}

void DrawScreenFrame() { DrawScreenFrameTitled(HeaderTitle); }

void DrawScreenFrameTitled(const std::string& middle_title) {
  DrawFrameBody();
  MoveCursor(2, CentredColumn(18, 48, middle_title.size()));
  SetColors(15);
  PrintLine(middle_title);
  SetColors(7, 1);
}

void DrawBox(int left, int right, int top, int bottom) {
  MoveCursor(top, left);
  PrintLine("\xC9");
  MoveCursor(top, right);
  PrintLine("\xBB");
  MoveCursor(bottom, left);
  PrintLine("\xC8");
  MoveCursor(bottom, right);
  PrintLine("\xBC");
  for (int row = top + 1; row <= bottom - 1; ++row) {
    MoveCursor(row, left);
    PrintText("\xBA");
    MoveCursor(row, right);
    PrintText("\xBA");
  }
  const std::string rule = Repeat('\xCD', right - left - 1);
  MoveCursor(top, left + 1);
  PrintLine(rule);
  MoveCursor(bottom, left + 1);
  PrintText(rule);
}

void DrawTitledBox(int left, int right, int top, int bottom, const std::string& title) {
  DrawBox(left, right, top, bottom);
  MoveCursor(top + 2, left + 1);
  PrintLine(Repeat('\xC4', right - left - 1));
  MoveCursor(top + 2, right);
  PrintLine("\xB6");
  MoveCursor(top + 2, left);
  PrintLine("\xC7");
  SetColors(15);
  MoveCursor(top + 1, left + 2);
  PrintLine(title);
  SetColors(7, 1);
}

std::string ReadMenuKey() {
  SetCursorVisible(false);
  MenuChoice.clear();
  const std::string typed = WaitForAnyKey();
  MenuChoice = UpperCase(typed);
  SetCursorVisible(true);
  return typed;
}

void WaitForSpaceBar() {
  PromptForKey(25, 26, " Touch <SPACE BAR> to continue ", HelpKind::kSpaceBarPrompt);
  MoveCursor(25, 1);
  SetCursorVisible(true);
  SetColors(7, 1);
  PrintText(Repeat(' ', 80));
}

void WaitForKeyRow22() {
  PromptForKey(22, 26, " Touch <SPACE BAR> to continue ", HelpKind::kMessagePrompt);
  MoveCursor(22, 1);
  SetCursorVisible(true);
  SetColors(7, 1);
}

std::string WaitForKeyRow22(std::string_view prompt, std::string_view label, const char* key) {
  const std::string typed = PromptForKey(22, CentredColumn(1, 80, prompt.size()), prompt, HelpKind::kMessagePrompt,
                                         {{label, key}});
  MoveCursor(22, 1);
  SetCursorVisible(true);
  SetColors(7, 1);
  return typed;
}

void AskPrintOrContinue(HelpKind help) {
  MenuChoice = PromptForKey(25, 14, "\xB0\xB1\xB2  Touch <P> to Print or <SPACE BAR> to continue  \xB2\xB1\xB0",
                            help, {{"<P>", "P"}});
  EndPrintOffer();
}

void AskPrintOrContinue(std::string_view words, HelpKind help) {
  const std::string prompt = "\xB0\xB1\xB2  " + std::string(words) + "  \xB2\xB1\xB0";
  MenuChoice = PromptForKey(25, CentredColumn(1, 80, prompt.size()), prompt, help,
                            {{"<P>", "P"}, {"<M>", "M"}, {"<U>", "U"}, {"<X>", "X"}});
  EndPrintOffer();
}

void PlayTopCue() { PlaySweep(1000, 4000, 600); }
void PlayEndCue() { PlaySweep(120, 40, -15); }

}  // namespace keldora
