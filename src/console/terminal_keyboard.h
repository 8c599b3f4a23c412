// Keys from the terminal, decoded into PC key texts through tables.
#pragma once

#include <map>
#include <string>

#include "console/devices.h"
#include "console/terminal_display.h"

namespace keldora {

class TerminalKeyboard : public Keyboard {
 public:
  // `wake_fd` becomes readable when a signal asks the program to end.
  TerminalKeyboard(TerminalDisplay& display, int wake_fd);
  std::string WaitForKey(int max_wait_ms) override;

 private:
  enum class Outcome { kKey, kIgnored, kNothing };
  Outcome Decode(std::string& key);
  Outcome DecodeKeyCode(int code, std::string& key);
  Outcome DecodeCharacter(wint_t character, std::string& key);
  void Sleep(int max_wait_ms);

  TerminalDisplay& display_;
  int wake_fd_;
  std::map<int, unsigned char> modified_keys_;  // curses codes of terminal-specific keys
};

}  // namespace keldora
