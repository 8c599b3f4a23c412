#include "terminal/keyboard.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "base/failure.h"
#include "base/stop_signal.h"

namespace keldora {
namespace {

// Key codes for the sequences we register ourselves: above ncurses' own codes (its extended
// keys count up from KEY_MAX) and below the 16 bits its key tables hold.
constexpr int kOwnKeyCodes = 0x4000;

constexpr char kCtrlL = 12;

// A sequence cut short is over when nothing more of it has come for this long; a string
// (a terminal's reply, a pasted title) is given longer to arrive.
constexpr std::chrono::milliseconds kShortestSequencePause{100};
constexpr std::chrono::milliseconds kStringPause{1000};

std::string NameOfKeyCode(int code) {
  const std::vector<KeySequence>& own = CursorKeySequences();
  if (code >= kOwnKeyCodes && code < kOwnKeyCodes + static_cast<int>(own.size()))
    return own[static_cast<std::size_t>(code - kOwnKeyCodes)].name;
  const char* name = keyname(code);
  return name != nullptr ? name : "";
}

}  // namespace

void DefineCursorKeys() {
  const std::vector<KeySequence>& own = CursorKeySequences();
  for (std::size_t i = 0; i < own.size(); ++i)
    if (key_defined(own[i].bytes.c_str()) == 0) define_key(own[i].bytes.c_str(), kOwnKeyCodes + static_cast<int>(i));
}

TerminalKeyboard::TerminalKeyboard(TerminalDisplay& display, int wake_fd) : display_(display), wake_fd_(wake_fd) {}

TerminalKeyboard::Outcome TerminalKeyboard::ReadMouse(KeyEvent& event) {
  MEVENT mouse{};
  if (getmouse(&mouse) != OK) return Outcome::kRead;
  const auto cell = display_.CellAt(mouse.y, mouse.x);
  if (!cell) return Outcome::kRead;  // outside the screen: nothing to act on
  MouseEvent::Kind kind;
  if (mouse.bstate & BUTTON1_PRESSED) {
    kind = MouseEvent::Kind::kClick;
  } else if (mouse.bstate & BUTTON4_PRESSED) {
    kind = MouseEvent::Kind::kWheelUp;
  } else if (mouse.bstate & BUTTON5_PRESSED) {
    kind = MouseEvent::Kind::kWheelDown;
  } else {
    return Outcome::kRead;
  }
  event = MouseEvent{kind, cell->first, cell->second};
  return Outcome::kEvent;
}

TerminalKeyboard::Outcome TerminalKeyboard::ReadKeyCode(int code, KeyEvent& event) {
  if (code == KEY_RESIZE) {
    display_.ForceRepaint();
    return Outcome::kIgnored;
  }
  if (code == KEY_MOUSE) return ReadMouse(event);
  decoder_.NamedKey(NameOfKeyCode(code), keys_);
  return Outcome::kRead;
}

// Bytes come one by one and the decoder puts characters together: ncurses' own reading of
// characters (get_wch) drops what follows a byte that is no part of one.
TerminalKeyboard::Outcome TerminalKeyboard::ReadInput(KeyEvent& event) {
  const int got = wgetch(stdscr);
  if (got == ERR) return Outcome::kNothing;
  last_input_ = std::chrono::steady_clock::now();
  const bool resize = got == KEY_RESIZE;
  if (display_.ShowingNotice() && !resize) {
    if (got == 'q' || got == 'Q') {
      quit_from_notice_ = true;
      throw ProgramEnd{0, 0};
    }
    // Keys pressed while the screen cannot be seen must not act once it can.
    flushinp();
    decoder_ = KeyDecoder{};
    keys_.clear();
    return Outcome::kRead;
  }
  if (got > 0xFF) return ReadKeyCode(got, event);  // a key ncurses has decoded
  decoder_.Byte(static_cast<unsigned char>(got), keys_);
  return Outcome::kRead;
}

std::chrono::milliseconds TerminalKeyboard::PauseLength() const {
  switch (decoder_.Waiting()) {
    case KeyDecoder::Pending::kEscape:
      return std::chrono::milliseconds(0);  // ncurses has waited the escape delay already
    case KeyDecoder::Pending::kSequence:
      return std::max(std::chrono::milliseconds(get_escdelay()), kShortestSequencePause);
    case KeyDecoder::Pending::kString:
      return std::max(std::chrono::milliseconds(get_escdelay()), kStringPause);
    case KeyDecoder::Pending::kNothing:
      break;
  }
  return std::chrono::milliseconds(0);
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

KeyEvent TerminalKeyboard::WaitForKey(int max_wait_ms) {
  using SteadyClock = std::chrono::steady_clock;
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(max_wait_ms);
  for (;;) {
    EndIfStopSignalled();
    if (!keys_.empty()) {
      std::string key = std::move(keys_.front());
      keys_.erase(keys_.begin());
      if (key != std::string(1, kCtrlL)) return key;
      display_.ForceRepaint();
      return {};  // the caller shows the screen again
    }
    KeyEvent event;
    const Outcome outcome = ReadInput(event);
    if (outcome == Outcome::kEvent) return event;
    if (outcome == Outcome::kIgnored) return {};
    if (outcome == Outcome::kRead) continue;
    auto wake = deadline;
    if (decoder_.Waiting() != KeyDecoder::Pending::kNothing) {
      const auto pause_over = last_input_ + PauseLength();
      if (SteadyClock::now() >= pause_over) {
        decoder_.Pause(keys_);
        continue;
      }
      wake = std::min(wake, pause_over);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(wake - SteadyClock::now());
    if (SteadyClock::now() >= deadline) return {};
    Sleep(static_cast<int>(std::max<long>(left.count(), 0)) + 1);
  }
}

}  // namespace keldora
