// Keys and prompted line input. Key texts are one character, or code 0 followed by the
// scan code for an extended key.
#pragma once

#include <string>
#include <string_view>

namespace keldora {

inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kBackspace = 8;

// PC scan codes of the extended keys the screens act on.
enum ScanCode : unsigned char {
  kScanHome = 71, kScanUp = 72, kScanPageUp = 73, kScanLeft = 75, kScanRight = 77,
  kScanEnd = 79, kScanDown = 80, kScanPageDown = 81, kScanInsert = 82, kScanDelete = 83,
};

// PC scan codes of the other extended keys a keyboard gives. Runs of keys are named by their
// first: F1-F10 and Alt+Q-P, Alt+A-L, Alt+Z-M, Alt+1-0 are consecutive, F12 follows F11.
enum MoreScanCode : unsigned char {
  kScanAltBackspace = 14, kScanShiftTab = 15, kScanAltQ = 16, kScanAltA = 30, kScanAltZ = 44, kScanF1 = 59,
  kScanCentre = 76, kScanShiftF1 = 84, kScanCtrlF1 = 94, kScanAltF1 = 104,
  kScanCtrlLeft = 115, kScanCtrlRight = 116, kScanCtrlEnd = 117, kScanCtrlPageDown = 118,
  kScanCtrlHome = 119, kScanAlt1 = 120, kScanCtrlPageUp = 132, kScanF11 = 133,
  kScanShiftF11 = 135, kScanCtrlF11 = 137, kScanAltF11 = 139, kScanCtrlUp = 141,
  kScanCtrlDown = 145, kScanCtrlInsert = 146, kScanCtrlDelete = 147, kScanAltHome = 151,
  kScanAltUp = 152, kScanAltPageUp = 153, kScanAltLeft = 155, kScanAltRight = 157,
  kScanAltEnd = 159, kScanAltDown = 160, kScanAltPageDown = 161, kScanAltInsert = 162,
  kScanAltDelete = 163, kScanAltTab = 165,
};

// A character the line editors take into their text: no control code, no Delete.
bool IsTypable(unsigned char code);

// Key text of an extended key.
std::string ExtendedKey(unsigned char scan_code);

// "" when no key is waiting. Before it looks, a ticking clock is brought up to date (see
// clock.h) and the screen reaches the display, and when
// nothing is waiting it sleeps until a key comes or the clock's second changes, so that
// callers polling in a loop never spin. A mouse event gives the keys of the target it hits
// (see mouse_targets.h), one per call, or "" when it hits none.
std::string ReadKeyNoWait();

// What a wait takes a key for: a command, or a character of text being typed (where "?" is
// only a character).
enum class KeyUse { kCommand, kTyping };

// The keys every wait answers alike, whatever screen it is on (the help keys): while a handler
// is installed, WaitForAnyKey hands it each key first, and when it returns true (it has dealt
// with the key, leaving the screen as it found it) the wait goes on for another.
using SharedKeyHandler = bool (*)(const std::string& key, KeyUse use);
void SetSharedKeyHandler(SharedKeyHandler handler);
// True when the installed handler took the key; for waits that poll ReadKeyNoWait themselves.
bool OfferSharedKey(const std::string& key, KeyUse use);

// Waits for the next key (a loop around ReadKeyNoWait) that the shared-key handler leaves.
std::string WaitForAnyKey(KeyUse use = KeyUse::kCommand);

// Writes the prompt at the cursor, then edits one line there: typed characters echo in the
// current colours, Backspace removes the last, Escape the whole line, Enter ends it and
// moves to the next row.
std::string ReadLineWithPrompt(std::string_view prompt);

inline constexpr int kMaxLineLength = 255;

struct TextAnswer {};
struct NumberAnswer {};
inline constexpr TextAnswer kTextAnswer{};
inline constexpr NumberAnswer kNumberAnswer{};

// The prompt and "? ", then one line; a line that does not convert gives "Redo from start"
// on the row below it and the question again on the row after that.
std::string AskValue(std::string_view prompt, TextAnswer);
float AskValue(std::string_view prompt, NumberAnswer);

// The conversions AskValue uses; false for a line that must be asked again.
bool ConvertTextAnswer(std::string_view line, std::string& text);
bool ConvertNumberAnswer(std::string_view line, float& value);

}  // namespace keldora
