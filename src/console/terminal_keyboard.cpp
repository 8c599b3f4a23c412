#include "console/terminal_keyboard.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>

#include "console/cp437.h"
#include "console/failure.h"
#include "console/keyboard.h"
#include "console/stop_signal.h"

// Last: its capability macros (lines, columns, ...) would clash with names above.
#include <term.h>

namespace keldora {
namespace {

struct KeyRow {
  int curses_code;
  unsigned char scan_code;
};

const KeyRow kNamedKeys[] = {
    {KEY_HOME, 71}, {KEY_UP, 72},    {KEY_PPAGE, 73}, {KEY_LEFT, 75}, {KEY_RIGHT, 77},
    {KEY_END, 79},  {KEY_DOWN, 80},  {KEY_NPAGE, 81}, {KEY_IC, 82},   {KEY_DC, 83},
    {KEY_BTAB, 15}, {KEY_A1, 71},    {KEY_A3, 73},    {KEY_B2, 76},   {KEY_C1, 79},
    {KEY_C3, 81},   {KEY_FIND, 71},  {KEY_SELECT, 79},
};

// Function keys by modifier: the first curses function-key number of the group, the PC
// scan code of its F1 (F1-F10 are consecutive) and of its F11 (F11, F12 follow).
struct FunctionGroup {
  int first_curses_key;
  unsigned char f1;
  unsigned char f11;
};
const FunctionGroup kFunctionGroups[] = {
    {1, 59, 133},   // plain
    {13, 84, 135},  // Shift
    {25, 94, 137},  // Ctrl
    {37, 94, 137},  // Ctrl+Shift acts as Ctrl
    {49, 104, 139}, // Alt
};

// Modified cursor keys have no fixed curses codes; terminfo names them.
struct NamedModifiedKey {
  const char* capability;
  unsigned char scan_code;
};
const NamedModifiedKey kModifiedKeys[] = {
    {"kHOM5", 119}, {"kEND5", 117}, {"kPRV5", 132}, {"kNXT5", 118}, {"kLFT5", 115},
    {"kRIT5", 116}, {"kUP5", 141},  {"kDN5", 145},  {"kIC5", 146},  {"kDC5", 147},
    {"kHOM3", 151}, {"kUP3", 152},  {"kPRV3", 153}, {"kLFT3", 155}, {"kRIT3", 157},
    {"kEND3", 159}, {"kDN3", 160},  {"kNXT3", 161}, {"kIC3", 162},  {"kDC3", 163},
};

// Alt+key arrives as Escape and the key; the PC gives the key's scan code.
struct AltRow {
  const char* keys;
  unsigned char first_scan_code;
};
const AltRow kAltRows[] = {
    {"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}, {"1234567890", 120},
};

int AltScanCode(wint_t character) {
  if (character >= 'A' && character <= 'Z') character += 32;
  for (const AltRow& row : kAltRows) {
    const char* at = std::strchr(row.keys, static_cast<int>(character));
    if (character != 0 && at != nullptr) return row.first_scan_code + static_cast<int>(at - row.keys);
  }
  return -1;
}

int FunctionScanCode(int code) {
  for (const FunctionGroup& group : kFunctionGroups) {
    const int n = code - KEY_F(group.first_curses_key);
    if (n >= 0 && n < 10) return group.f1 + n;
    if (n == 10 || n == 11) return group.f11 + n - 10;
  }
  return -1;
}

constexpr wint_t kCtrlL = 12;
constexpr wint_t kDelete = 127;

}  // namespace

TerminalKeyboard::TerminalKeyboard(TerminalDisplay& display, int wake_fd)
    : display_(display), wake_fd_(wake_fd) {
  for (const NamedModifiedKey& key : kModifiedKeys) {
    const char* sequence = tigetstr(key.capability);
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
    const int code = key_defined(sequence);
    if (code > 0) modified_keys_[code] = key.scan_code;
  }
}

TerminalKeyboard::Outcome TerminalKeyboard::DecodeKeyCode(int code, std::string& key) {
  if (code == KEY_RESIZE) {
    display_.ForceRepaint();
    return Outcome::kIgnored;
  }
  if (code == KEY_BACKSPACE) {
    key = "\b";
    return Outcome::kKey;
  }
  if (code == KEY_ENTER) {
    key = "\r";
    return Outcome::kKey;
  }
  for (const KeyRow& row : kNamedKeys) {
    if (row.curses_code == code) {
      key = ExtendedKey(row.scan_code);
      return Outcome::kKey;
    }
  }
  int scan_code = FunctionScanCode(code);
  if (const auto found = modified_keys_.find(code); scan_code < 0 && found != modified_keys_.end())
    scan_code = found->second;
  if (scan_code < 0) return Outcome::kIgnored;  // unknown keys are dropped whole
  key = ExtendedKey(static_cast<unsigned char>(scan_code));
  return Outcome::kKey;
}

TerminalKeyboard::Outcome TerminalKeyboard::DecodeCharacter(wint_t character, std::string& key) {
  if (character == static_cast<wint_t>(kEscape)) {
    wint_t next = 0;
    const int got = get_wch(&next);
    const int scan_code = got == OK ? AltScanCode(next) : -1;
    if (scan_code >= 0) {
      key = ExtendedKey(static_cast<unsigned char>(scan_code));
      return Outcome::kKey;
    }
    if (got == OK) unget_wch(static_cast<wchar_t>(next));
    if (got == KEY_CODE_YES) ungetch(static_cast<int>(next));
    key = std::string(1, kEscape);
    return Outcome::kKey;
  }
  if (character == kCtrlL) {
    display_.ForceRepaint();
    return Outcome::kIgnored;
  }
  if (character == kDelete) {
    key = "\b";
    return Outcome::kKey;
  }
  const int code = UnicodeToCp437(static_cast<char32_t>(character));
  if (character < 32) {
    key = std::string(1, static_cast<char>(character));
  } else if (code >= 0) {
    key = std::string(1, static_cast<char>(code));
  } else {
    return Outcome::kIgnored;
  }
  return Outcome::kKey;
}

TerminalKeyboard::Outcome TerminalKeyboard::Decode(std::string& key) {
  wint_t character = 0;
  const int got = get_wch(&character);
  if (got == ERR) return Outcome::kNothing;
  if (got == KEY_CODE_YES) return DecodeKeyCode(static_cast<int>(character), key);
  return DecodeCharacter(character, key);
}

void TerminalKeyboard::Sleep(int max_wait_ms) {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  const int ready = poll(watched, 2, max_wait_ms);
  if (ready <= 0) return;  // the time is up, or a signal came (checked by the caller)
  if (watched[1].revents & POLLIN) {
    char drained[16];
    while (read(wake_fd_, drained, sizeof drained) > 0) {
    }
  }
  // A terminal that went away reads as ready with nothing to read: end, never spin.
  int waiting = 0;
  const bool gone = (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 ||
                    ((watched[0].revents & POLLIN) && ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 &&
                     waiting == 0);
  if (gone) throw ProgramEnd{128 + SIGHUP, SIGHUP};
}

std::string TerminalKeyboard::WaitForKey(int max_wait_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(max_wait_ms);
  for (;;) {
    EndIfStopSignalled();
    std::string key;
    const Outcome outcome = Decode(key);
    if (outcome == Outcome::kKey) return key;
    if (outcome == Outcome::kIgnored) return "";  // let the caller show the screen again
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "";
    Sleep(static_cast<int>(left.count()) + 1);
  }
}

}  // namespace keldora
