// The machine behind the console: display, keyboard, printer port, speaker and clock.
// Only the console layer talks to these; screens use the console operations. Every device
// has a do-nothing default, so the console works with nobody there, and tests put
// recording fakes in their place.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace keldora {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// One character cell: a code page 437 character and a PC attribute byte
// (bit 7 blink, bits 4-6 background, bits 0-3 foreground).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using CellGrid = std::array<std::array<Cell, kScreenColumns>, kScreenRows>;

// What the display shows: the cells, and the cursor at a 1-based cell.
struct ScreenImage {
  CellGrid cells{};
  int cursor_row = 1;
  int cursor_column = 1;  // 1-80; a cursor past the right edge shows in column 80
  bool cursor_visible = true;
};

class Display {
 public:
  virtual ~Display() = default;
  // Brings what the user sees up to date with the image. Called once per wait.
  virtual void Present(const ScreenImage& /*image*/) {}
};

// A press of the mouse's first button, or a notch of its wheel, on a cell of the 25x80
// screen (1-based, whatever the terminal's size and the screen's place in it).
struct MouseEvent {
  enum class Kind { kClick, kWheelUp, kWheelDown };
  Kind kind = Kind::kClick;
  int row = 1;
  int column = 1;
  friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// What the keyboard delivers: a PC key text (one character, or code 0 and the scan code for
// an extended key), or a mouse event with no key, or nothing ("" and no mouse).
struct KeyEvent {
  KeyEvent() = default;
  // Implicit, so that a key text or a mouse event can be returned as it is.
  KeyEvent(std::string key_text) : key(std::move(key_text)) {}
  KeyEvent(const char* key_text) : key(key_text) {}
  KeyEvent(const MouseEvent& event) : mouse(event) {}
  std::string key;
  std::optional<MouseEvent> mouse;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key or mouse event. Sleeps until one comes or `max_wait_ms` has passed;
  // nothing then.
  virtual KeyEvent WaitForKey(int /*max_wait_ms*/) { return {}; }
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Sends code page 437 bytes to the printer. Returns 0, or the failure number
  // (24, 25, 27, 57 or 68) when the bytes did not reach it.
  virtual int Send(std::string_view /*bytes*/) { return 0; }
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Queues a tone; never blocks. A tick is 1/18.2 s.
  virtual void Tone(int /*hertz*/, int /*ticks*/) {}
};

struct LocalTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now();
};

// The devices in use. Pointers are never null: the defaults stand in for missing ones.
struct Devices {
  Display* display;
  Keyboard* keyboard;
  PrinterPort* printer;
  Speaker* speaker;
  Clock* clock;
};

// Puts devices in place; a null member selects the do-nothing default.
void InstallDevices(const Devices& devices);
const Devices& CurrentDevices();

}  // namespace keldora
