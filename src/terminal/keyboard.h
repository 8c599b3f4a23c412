// Keys and the mouse from the terminal: ncurses decodes the key and mouse sequences, the key
// decoder turns what it hands over into PC key texts and drops the sequences that are no keys.
#pragma once

#include <chrono>
#include <vector>
#include <string>

#include "devices/devices.h"
#include "terminal/display.h"
#include "terminal/key_decoder.h"

namespace keldora {

class TerminalKeyboard : public Keyboard {
 public:
  // `wake_fd` becomes readable when a signal asks the program to end.
  TerminalKeyboard(TerminalDisplay& display, int wake_fd);
  KeyEvent WaitForKey(int max_wait_ms) override;
  // True once q on the small-window notice ended the program, whose screen was then hidden.
  bool QuitFromNotice() const { return quit_from_notice_; }

 private:
  enum class Outcome { kRead, kEvent, kIgnored, kNothing };
  Outcome ReadInput(KeyEvent& event);
  Outcome ReadKeyCode(int code, KeyEvent& event);
  Outcome ReadMouse(KeyEvent& event);
  std::chrono::milliseconds PauseLength() const;
  void Sleep(int max_wait_ms);

  TerminalDisplay& display_;
  int wake_fd_;
  KeyDecoder decoder_;
  std::vector<std::string> keys_;  // decoded, not yet delivered
  std::chrono::steady_clock::time_point last_input_;
  bool quit_from_notice_ = false;
};

// Registers with ncurses the common VT and xterm cursor-key sequences the terminal's
// description lacks, so that they decode whatever TERM says.
void DefineCursorKeys();

}  // namespace keldora
