// Drawing, prompting, key-reading and sound operations shared by every screen, and the
// globals through which screens pass the last key and the titles to each other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/help.h"

namespace keldora {

// The last key read by ReadMenuKey or AskPrintOrContinue, upper-cased (two characters for
// an extended key); screens also keep typed answers here. The main menu empties it.
extern std::string MenuChoice;
// The code of the key the property guide acts on.
extern std::int16_t SelectedNumber;
// Left cell of the screen frame; also the document viewer's and printouts' title.
extern std::string ScreenTitle;
// Middle cell of the screen frame, in bright white.
extern std::string HeaderTitle;

// Back to the start-of-run values.
void ResetScreenKit();

// Clears the screen, draws the full-screen frame with its three header cells (ScreenTitle,
// HeaderTitle, the time); leaves colours 7 on 1.
void DrawScreenFrame();
// The frame with a fixed middle title instead of HeaderTitle (HeaderTitle is untouched).
void DrawScreenFrameTitled(const std::string& middle_title);
// A double-line box in the current colours.
void DrawBox(int left, int right, int top, int bottom);
// A box with a bright title on its second row and a single-line separator on its third;
// leaves colours 7 on 1.
void DrawTitledBox(int left, int right, int top, int bottom, const std::string& title);
// Waits for one key with the cursor hidden; sets MenuChoice upper-cased; shows the cursor.
// Returns the key as typed, for the few screens where its case matters. The help keys show
// the page of the screen's HelpScope (help.h) and are not returned.
std::string ReadMenuKey();
// Row-25 prompt, any key, row 25 blanked; leaves 7 on 1, cursor shown past row 25's end.
void WaitForSpaceBar();
// The same prompt on row 22, left standing; cursor at (22, 1); 7 on 1.
void WaitForKeyRow22();
// The same in other words, centred; a click on `label` in them acts as `key`. Returns the key.
std::string WaitForKeyRow22(std::string_view prompt, std::string_view label, const char* key);
// Row-25 print offer; sets MenuChoice upper-cased; leaves 7 on 1. Print when it is "P". The
// help keys show the page of `help`: a screen with keys of its own names its page.
void AskPrintOrContinue(HelpKind help = HelpKind::kPrintOffer);
// The same offer in other words, centred between the same shading (at most 70 characters);
// a click on "<P>" or "<U>" in them acts as that key.
void AskPrintOrContinue(std::string_view words, HelpKind help = HelpKind::kPrintOffer);
void PlayTopCue();
void PlayEndCue();

// An 80-character rule of the frame's header: the ends, 14 double lines, a joint, 50, a
// joint, 12 (the joints stand in columns 16 and 67).
std::string FrameRule(char left, char joint, char right);

// Upper-cases the letters a to z only.
std::string UpperCase(std::string text);

// Column where a title of this length starts when centred: base + (room - length) / 2,
// rounded halves to even.
int CentredColumn(double base, double room, std::size_t length);

}  // namespace keldora
