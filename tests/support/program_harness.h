// Runs the whole program the way a user meets it: a scripted keyboard, a fake clock, a
// recording printer and speaker, and screenshots of the 25x80 cell grid.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/devices.h"

namespace keldora::testing {

// Key texts for scripts.
inline const std::string kEnterKey = "\r";
inline const std::string kEscapeKey = "\x1b";
inline const std::string kBackspaceKey = "\b";
std::string ExtendedKeyText(unsigned char scan_code);
// The PC scan codes as numbers, not through the program's named codes, so that a wrong code
// in a screen's key table fails the tests that press it.
inline const std::string kHomeKey = ExtendedKeyText(71);
inline const std::string kUpKey = ExtendedKeyText(72);
inline const std::string kPageUpKey = ExtendedKeyText(73);
inline const std::string kLeftKey = ExtendedKeyText(75);
inline const std::string kRightKey = ExtendedKeyText(77);
inline const std::string kEndKey = ExtendedKeyText(79);
inline const std::string kDownKey = ExtendedKeyText(80);
inline const std::string kPageDownKey = ExtendedKeyText(81);
inline const std::string kF1Key = ExtendedKeyText(59);
inline const std::string kAltF1Key = ExtendedKeyText(104);

struct Tone {
  int hertz;
  int ticks;
  friend bool operator==(const Tone&, const Tone&) = default;
};
// The six tones of the rising and the falling cue.
std::vector<Tone> TopCueTones();
std::vector<Tone> EndCueTones();
// Which cue a step of a script expects: none, the rising one or the falling one.
enum class Cue { kNone, kTop, kEnd };
std::vector<Tone> CueTones(Cue cue);

// One picture of the screen as the program showed it while waiting for a key.
struct Shot {
  ScreenImage image;
  std::size_t tones_before = 0;    // tones played before this moment
  std::size_t printed_before = 0;  // printer bytes sent before this moment

  // The 80 code page 437 characters of a row (1-25).
  std::string Row(int row) const;
  // `length` characters from (row, column).
  std::string Text(int row, int column, int length) const;
  int Foreground(int row, int column) const;
  int Background(int row, int column) const;
  // Rows as UTF-8, numbered, for failure messages.
  std::string Dump() const;
};

// Fills a fresh temporary folder with files; removed when it goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes bytes as they are.
  void Write(const std::string& name, std::string_view bytes) const;
  // Writes lines, each ended with CR LF.
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const;
  // Copies a file from the assembled run folder (documents and YOVADATA).
  void CopyFromRunFolder(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// The folder the build assembles with the bundled documents and alloy file.
std::filesystem::path RunFolder();

// A printout as the program marked it: its subject and where its bytes lie in Printed().
struct PrintoutRecord {
  std::string subject;
  std::size_t begin = 0;
  std::size_t end = 0;
  bool complete = false;  // ended in order, not cut short by the program's end
  bool given_up = false;  // by the user, after a failure
};

class ProgramRun {
 public:
  // The program runs in `folder` as its current folder.
  explicit ProgramRun(std::filesystem::path folder);

  ProgramRun& Keys(std::string_view keys);      // each byte one key
  ProgramRun& Key(const std::string& key_text);  // one key, extended keys too
  ProgramRun& Line(std::string_view text);      // the keys of a text, then Enter
  ProgramRun& Click(int row, int column);       // the first mouse button pressed on a cell
  ProgramRun& Wheel(int notches);               // the wheel turned: down when > 0, up when < 0
  ProgramRun& Snap();                           // a screenshot when the next key is asked for
  // Runs `change` when the next key is asked for (to change the folder's files meanwhile).
  ProgramRun& Meanwhile(std::function<void()> change);
  ProgramRun& Idle(int seconds = 1);            // no key for that long; the clock runs on
  // The next `times` printer sends fail with `number` (times < 0: every send from now on).
  ProgramRun& FailPrinter(int number, int times = -1);
  // Each printer send takes this long on the fake clock; the screen is kept for each send.
  ProgramRun& SlowPrinter(int milliseconds_per_send);
  // The first printer send keeps the program waiting this long, in slices of a tenth of a second
  // that it reports as a real destination does; the screen is kept after each slice.
  ProgramRun& StalledPrinter(int milliseconds);
  ProgramRun& StartAt(const LocalTime& time);
  // Files are reached through `files` instead of the real file system.
  ProgramRun& UseFiles(FileSystem& files);
  // The run's XDG_CONFIG_HOME, where the units setting is remembered; unless given, a fresh
  // empty folder of the run's own, so that no run sees the user's settings or another run's.
  ProgramRun& ConfigHome(std::filesystem::path folder);
  // KELDORA_UNITS for the run; unset unless given.
  ProgramRun& UnitsVariable(std::string value);
  // Printouts go to `printer` (a real destination, say) instead of being recorded; Printed()
  // and Printouts() then stay empty, and FailPrinter has no effect.
  ProgramRun& UsePrinter(PrinterPort& printer);

  // Runs start-up and the menu until the program ends or the script runs out.
  ProgramRun& Run();

  bool Ended() const { return exit_status_.has_value(); }
  int ExitStatus() const { return exit_status_.value_or(-1); }
  const std::vector<Shot>& Shots() const { return shots_; }
  const Shot& ShotAt(std::size_t index) const;
  const Shot& Final() const { return final_; }
  const std::string& Printed() const { return printed_; }
  const std::vector<PrintoutRecord>& Printouts() const { return printouts_; }
  const std::vector<Tone>& Tones() const { return tones_; }
  // With a slow printer: the screen as shown while each send went, in order (printed_before
  // tells how many bytes had gone before it).
  const std::vector<Shot>& PrintingShots() const { return printing_shots_; }
  // Tones played between two screenshots (or from the last one to the end).
  std::vector<Tone> TonesBetween(std::size_t from_shot, std::optional<std::size_t> to_shot) const;
  // How often the program waited for a key.
  int Waits() const { return waits_; }
  // The lines the run left for standard error (without "keldora: ").
  const std::vector<std::string>& ExitNotes() const { return exit_notes_; }

  struct ScriptItem {
    enum Kind { kKey, kSnap, kIdle, kMouse, kMeanwhile } kind;
    std::string key;
    MouseEvent mouse{};
    std::function<void()> change{};
  };
  struct PrinterFailure {
    int number;
    int times;
  };

 private:
  std::filesystem::path folder_;
  std::vector<ScriptItem> script_;
  std::vector<PrinterFailure> printer_failures_;
  int printer_send_ms_ = 0;
  int printer_stall_ms_ = 0;
  std::vector<Shot> printing_shots_;
  LocalTime start_{2026, 12, 22, 9, 30, 0, 0};
  FileSystem* files_ = nullptr;
  std::optional<std::filesystem::path> config_home_;
  std::optional<std::string> units_variable_;
  PrinterPort* printer_ = nullptr;
  std::optional<int> exit_status_;
  std::vector<Shot> shots_;
  Shot final_;
  std::string printed_;
  std::vector<PrintoutRecord> printouts_;
  std::vector<Tone> tones_;
  int waits_ = 0;
  std::vector<std::string> exit_notes_;
};

}  // namespace keldora::testing
