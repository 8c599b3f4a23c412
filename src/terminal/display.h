// The cell model on an ncurses screen: centred in a larger window, with the terminal's own
// colours around it, and a notice in place of it while the window is too small.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "devices/devices.h"
#include "terminal/colours.h"

namespace keldora {

class TerminalDisplay : public Display {
 public:
  // Without `colours` (the caller's choice: a terminal that has none, or NO_COLOR) the screen
  // is drawn plain.
  explicit TerminalDisplay(bool colours);
  void Present(const ScreenImage& image) override;
  // The next Present sends every cell again (resize, resume, Ctrl-L).
  void ForceRepaint();
  // Sounds the terminal bell with the next update.
  void RingBell() { bell_pending_ = true; }
  // True while the window is too small and the notice stands in for the screen.
  bool ShowingNotice() const { return notice_; }
  // The screen cell (row and column, 1-based) at a terminal position (0-based, as curses
  // counts), if the screen covers it.
  std::optional<std::pair<int, int>> CellAt(int y, int x) const;
  ColourSupport Colours() const { return support_; }
  bool Unicode() const { return unicode_; }

 private:
  void ShowSizeNotice();
  void PlaceScreen();
  void DrawCell(int row, int column, const Cell& cell);
  short PairFor(const CellLook& look);
  int AttributesFor(std::uint8_t attribute);

  std::optional<ScreenImage> shown_;  // what the terminal holds, if it holds the image
  std::map<std::pair<short, short>, short> pairs_;
  ColourSupport support_;
  bool unicode_ = false;
  bool bell_pending_ = false;
  bool notice_ = false;
  int top_ = 0;   // terminal row and column of the screen's top left cell
  int left_ = 0;
};

class TerminalSpeaker : public Speaker {
 public:
  TerminalSpeaker(TerminalDisplay& display, bool enabled) : display_(display), enabled_(enabled) {}
  // Tones that follow one another sound as one bell, rung with the next screen update.
  void Tone(int /*hertz*/, int /*ticks*/) override {
    if (enabled_) display_.RingBell();
  }

 private:
  TerminalDisplay& display_;
  bool enabled_;
};

}  // namespace keldora
