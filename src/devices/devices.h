// The machine behind the console: display, keyboard, printer port, speaker, clock and files.
// Only the console layer talks to these; screens use the console operations. Every device
// has a default (do-nothing, or the real clock and file system), so the console works with
// nobody there, and tests put recording or failing fakes in their place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// Which file it is, however it is reached (a link, another name): its device and inode.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // A printout begins: the bytes sent until EndPrintout are its pages. The subject (a
  // document's title, an alloy's designation, a table's title) is code page 437 text.
  virtual void BeginPrintout(std::string_view /*subject*/) {}
  // The open printout copies this file (a document being printed). A destination that is the
  // file itself refuses the printout, which would otherwise feed on itself.
  virtual void PrintoutCopies(const FileIdentity& /*source*/) {}
  // Sends code page 437 bytes to the printer. Returns 0, or the failure number
  // (24, 25, 27, 57 or 68) when the bytes did not reach it.
  virtual int Send(std::string_view /*bytes*/) { return 0; }
  // The printout has ended; `complete` is false when the program ends in its middle. Returns
  // 0, or the failure number when a complete printout could not be delivered.
  virtual int EndPrintout(bool /*complete*/) { return 0; }
  // The user gave the open printout up after a failure: it ends here, nothing more of it is
  // sent, and a command or a PDF gets none of it; the line at the program's end says so, and why.
  virtual void GiveUpPrintout() {}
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
  // Milliseconds on a clock that never goes back, for measuring how long something takes
  // (the time of day may jump).
  virtual std::int64_t SteadyMilliseconds();
};

enum class FileKind { kRegular, kFolder, kFifo, kDevice, kOther };

// Files on disk. The default is the real file system. Handles are what Open gives out;
// a negative result is minus the system's error number (errno), as -EINTR for a read that a
// signal broke off. Nothing opened here is inherited by commands the program runs.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens an existing file for reading, following links, without waiting (a FIFO nobody
  // writes to opens at once); the caller checks its kind before reading.
  virtual int Open(const std::filesystem::path& path);
  // Creates an empty file for reading; fails when anything, a link to nothing included,
  // already has the name.
  virtual int Create(const std::filesystem::path& path);
  virtual int Stat(int handle, FileKind& kind);
  // The file's identity and its size as the system reports it, which is 0 for many files that
  // have no size of their own (those under /proc, say), however much they hold.
  virtual int Describe(int handle, FileIdentity& identity, std::uint64_t& size);
  // Up to `size` bytes from `offset`; 0 at the end of the file.
  virtual std::int64_t Read(int handle, char* into, std::size_t size, std::uint64_t offset);
  virtual void Close(int handle);
};

// The devices to install: a null member selects the default. Once installed (CurrentDevices),
// no pointer is null.
struct Devices {
  Display* display = nullptr;
  Keyboard* keyboard = nullptr;
  PrinterPort* printer = nullptr;
  Speaker* speaker = nullptr;
  Clock* clock = nullptr;
  FileSystem* files = nullptr;
};

// Puts devices in place; a null member selects the do-nothing default.
void InstallDevices(const Devices& devices);
const Devices& CurrentDevices();

}  // namespace keldora
