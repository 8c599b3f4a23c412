#include "kit/error_trap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exit_notes.h"
#include "base/failure.h"
#include "console/printer.h"
#include "console/screen.h"
#include "kit/failure_note.h"
#include "kit/program_end.h"
#include "kit/screen_kit.h"
#include "picture/picture.h"

namespace keldora {
namespace {

// A printer's failure goes on with the next line, or gives the printout up on ESC: a printer
// that keeps failing would otherwise take a key for every line.
enum class Then { kContinue, kContinueOrGiveUp, kEndAfterKey, kEndAtOnce };

constexpr std::string_view kGiveUpPrompt = " Touch <SPACE BAR> to go on, <ESC> to give up the printout ";

struct TrapMessage {
  int number;
  bool clears_screen;  // the whole screen, or the text window only
  std::vector<std::string_view> lines;
  Then then;
};

const std::array<TrapMessage, 4> kMessages = {{
    {kFailPrinterFault, false,
     {"      Far be it for me to question your acuteness, but...", "",
      "   My sensors suggest that the printer is not operational.",
      "   Unfortunately, I am unable to proceed until you turn it on", "",
      "                             Thank you."},
     Then::kContinueOrGiveUp},
    {kFailOutOfPaper, false,
     {"   Your printer tells me that it is out of paper.",
      "   Please humor it, and feed it some paper to print on."},
     Then::kContinueOrGiveUp},
    {kFailFileNotFound, true,
     {"   Your computer informs me that it lost a file.",
      "   This is serious business. You will have to restart the program,",
      "   or try to restart with a backup diskette"},
     Then::kEndAfterKey},
    {kFailDiskNotReady, false,
     {"   I sense that my disk drive door is open.", "   Please close it and try again.",
      "   If that does not work, Press the Control and Break key", "   to exit from this program."},
     Then::kContinue},
}};

const TrapMessage kUnexpected = {
    0, true,
    {"   A mysterious bug has crept into this program.", "",
     "   Please contact the diskette supplier.", ""},
    Then::kEndAtOnce};

const TrapMessage& MessageFor(int number) {
  const auto found = std::find_if(kMessages.begin(), kMessages.end(),
                                  [number](const TrapMessage& m) { return m.number == number; });
  return found != kMessages.end() ? *found : kUnexpected;
}

bool g_in_trap = false;

void ShowMessage(const TrapMessage& message, int number) {
  SetColors(15);
  if (message.clears_screen) {
    ClearScreen();
  } else {
    ClearTextWindow();
  }
  MoveCursor(10);
  for (const std::string_view line : message.lines) PrintLine(line);
  if (&message == &kUnexpected) {
    PrintText("   and report error code ");
    PrintText(NumberText(static_cast<std::int16_t>(number)) + " ");
    LineEnd();
  }
}

// A failure that ends the program is one, for the shell too, and says what it was once the
// terminal is back.
[[noreturn]] void EndWithFailure(int number) {
  AddExitNote(FailureNote(number));
  EndProgram(1);
}

}  // namespace

void ErrorTrap(int number) {
  // A failure while the message itself is shown cannot be reported on screen.
  if (g_in_trap) EndWithFailure(number);
  g_in_trap = true;
  struct Leave {
    ~Leave() { g_in_trap = false; }
  } leave;
  const TrapMessage& message = MessageFor(number);
  ShowMessage(message, number);
  if (message.then == Then::kEndAtOnce) EndWithFailure(number);
  if (message.then == Then::kContinueOrGiveUp && PrintoutUnderWay()) {
    if (WaitForKeyRow22(kGiveUpPrompt, "<ESC>", "\x1b") == "\x1b") GiveUpPrintout();
    return;
  }
  WaitForKeyRow22();
  if (message.then == Then::kEndAfterKey) EndWithFailure(number);
}

}  // namespace keldora
