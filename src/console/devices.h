// The machine behind the console: display, keyboard, printer port, speaker and clock.
// Only the console layer talks to these; screens use the console operations. Every device
// has a do-nothing default, so the console works with nobody there, and tests put
// recording fakes in their place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key as PC key text: one character, or code 0 and the scan code for an
  // extended key. Sleeps until a key comes or `max_wait_ms` has passed; "" then.
  virtual std::string WaitForKey(int /*max_wait_ms*/) { return ""; }
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // A printout begins: the bytes sent until EndPrintout are its pages. The subject (a
  // document's title, an alloy's designation, a table's title) is code page 437 text.
  virtual void BeginPrintout(std::string_view /*subject*/) {}
  // Sends code page 437 bytes to the printer. Returns 0, or the failure number
  // (24, 25, 27, 57 or 68) when the bytes did not reach it.
  virtual int Send(std::string_view /*bytes*/) { return 0; }
  // The printout has ended; `complete` is false when the program ends in its middle. Returns
  // 0, or the failure number when a complete printout could not be delivered.
  virtual int EndPrintout(bool /*complete*/) { return 0; }
  // Once, when the program ends: a line for the user per destination that was printed on,
  // saying where the printouts went.
  virtual std::vector<std::string> Summary() { return {}; }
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
