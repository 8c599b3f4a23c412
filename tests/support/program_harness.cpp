#include "support/program_harness.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/startup.h"
#include "base/cp437.h"
#include "base/exit_notes.h"
#include "base/failure.h"
#include "base/printer_wait.h"
#include "base/stop_signal.h"
#include "console/screen.h"
#include "files/files.h"

namespace keldora::testing {
namespace {

struct ScriptEnded {};

// Time runs only when the script says so: a second for each idle step, and what a slow
// printer takes for each send.
class FakeClock : public Clock {
 public:
  explicit FakeClock(const LocalTime& start) {
    std::tm t{};
    t.tm_year = start.year - 1900;
    t.tm_mon = start.month - 1;
    t.tm_mday = start.day;
    t.tm_hour = start.hour;
    t.tm_min = start.minute;
    t.tm_sec = start.second;
    start_seconds_ = timegm(&t);
    elapsed_ms_ = start.millisecond;
  }
  LocalTime Now() override {
    const std::time_t seconds = start_seconds_ + static_cast<std::time_t>(elapsed_ms_ / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    return LocalTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                     static_cast<int>(elapsed_ms_ % 1000)};
  }
  std::int64_t SteadyMilliseconds() override { return elapsed_ms_; }
  // To the start of the next second, as a wait for a key that does not come ends.
  void AdvanceToNextSecond() { elapsed_ms_ = (elapsed_ms_ / 1000 + 1) * 1000; }
  void Advance(int milliseconds) { elapsed_ms_ += milliseconds; }

 private:
  std::time_t start_seconds_ = 0;
  std::int64_t elapsed_ms_ = 0;
};

class FakeDisplay : public Display {
 public:
  void Present(const ScreenImage& image) override { last = image; }
  ScreenImage last;
};

class RecordingSpeaker : public Speaker {
 public:
  explicit RecordingSpeaker(std::vector<testing::Tone>& tones) : tones_(tones) {}
  void Tone(int hertz, int ticks) override { tones_.push_back({hertz, ticks}); }

 private:
  std::vector<testing::Tone>& tones_;
};

// A slow printer takes `send_ms` of the fake clock's time for each send, and the screen as
// the user saw it while the bytes went is kept for each.
class RecordingPrinter : public PrinterPort {
 public:
  RecordingPrinter(std::string& bytes, std::vector<PrintoutRecord>& printouts,
                   std::vector<ProgramRun::PrinterFailure> failures, FakeClock& clock, int send_ms,
                   int stall_ms, const FakeDisplay& display, std::vector<Shot>& shots)
      : bytes_(bytes), printouts_(printouts), failures_(std::move(failures)), clock_(clock),
        send_ms_(send_ms), stall_ms_(stall_ms), display_(display), shots_(shots) {}
  void BeginPrintout(std::string_view subject) override {
    printouts_.push_back({std::string(subject), bytes_.size(), bytes_.size(), false, false});
  }
  void GiveUpPrintout() override {
    if (printouts_.empty()) return;
    printouts_.back().end = bytes_.size();
    printouts_.back().given_up = true;
  }
  int EndPrintout(bool complete) override {
    if (!printouts_.empty()) {
      printouts_.back().end = bytes_.size();
      printouts_.back().complete = complete;
    }
    return 0;
  }
  int Send(std::string_view bytes) override {
    for (; stall_ms_ > 0; stall_ms_ -= 100) {
      clock_.Advance(100);
      WhilePrinterWaits();
      shots_.push_back(Shot{display_.last, 0, bytes_.size()});
    }
    if (send_ms_ > 0) {
      shots_.push_back(Shot{display_.last, 0, bytes_.size()});
      clock_.Advance(send_ms_);
    }
    if (!failures_.empty()) {
      ProgramRun::PrinterFailure& failure = failures_.front();
      const int number = failure.number;
      if (failure.times > 0 && --failure.times == 0) failures_.erase(failures_.begin());
      return number;
    }
    bytes_ += bytes;
    return 0;
  }

 private:
  std::string& bytes_;
  std::vector<PrintoutRecord>& printouts_;
  std::vector<ProgramRun::PrinterFailure> failures_;
  FakeClock& clock_;
  int send_ms_;
  int stall_ms_;
  const FakeDisplay& display_;
  std::vector<Shot>& shots_;
};

class ScriptKeyboard : public Keyboard {
 public:
  ScriptKeyboard(const std::vector<ProgramRun::ScriptItem>& script, FakeClock& clock,
                 FakeDisplay& display, std::vector<Shot>& shots, const std::vector<Tone>& tones,
                 const std::string& printed, int& waits)
      : script_(script), clock_(clock), display_(display), shots_(shots), tones_(tones),
        printed_(printed), waits_(waits) {}

  KeyEvent WaitForKey(int /*max_wait_ms*/) override {
    ++waits_;
    for (; next_ < script_.size(); ++next_) {
      const ProgramRun::ScriptItem& item = script_[next_];
      if (item.kind == ProgramRun::ScriptItem::kSnap) {
        shots_.push_back(Shot{display_.last, tones_.size(), printed_.size()});
      } else if (item.kind == ProgramRun::ScriptItem::kMeanwhile) {
        item.change();
      } else {
        break;
      }
    }
    if (next_ == script_.size()) throw ScriptEnded{};
    const ProgramRun::ScriptItem& item = script_[next_++];
    if (item.kind == ProgramRun::ScriptItem::kIdle) {
      clock_.AdvanceToNextSecond();
      return "";
    }
    if (item.kind == ProgramRun::ScriptItem::kMouse) return item.mouse;
    return item.key;
  }

 private:
  const std::vector<ProgramRun::ScriptItem>& script_;
  std::size_t next_ = 0;
  FakeClock& clock_;
  FakeDisplay& display_;
  std::vector<Shot>& shots_;
  const std::vector<Tone>& tones_;
  const std::string& printed_;
  int& waits_;
};

const Cell& CellOf(const ScreenImage& image, int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns)
    throw std::out_of_range("cell outside the screen");
  return image.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

}  // namespace

std::string ExtendedKeyText(unsigned char scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

std::vector<Tone> TopCueTones() {
  return {{1000, 1}, {1600, 1}, {2200, 1}, {2800, 1}, {3400, 1}, {4000, 1}};
}
std::vector<Tone> EndCueTones() { return {{120, 1}, {105, 1}, {90, 1}, {75, 1}, {60, 1}, {45, 1}}; }
std::vector<Tone> CueTones(Cue cue) {
  if (cue == Cue::kTop) return TopCueTones();
  if (cue == Cue::kEnd) return EndCueTones();
  return {};
}

std::string Shot::Row(int row) const { return Text(row, 1, kScreenColumns); }

std::string Shot::Text(int row, int column, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(CellOf(image, row, column + i).character);
  return text;
}

int Shot::Foreground(int row, int column) const { return CellOf(image, row, column).attribute & 15; }
int Shot::Background(int row, int column) const {
  return (CellOf(image, row, column).attribute >> 4) & 7;
}

std::string Shot::Dump() const {
  std::string dump;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string line;
    for (const char c : Row(row))
      line += Utf8Encode(Cp437ToUnicode(static_cast<std::uint8_t>(c)));
    dump += (row < 10 ? " " : "") + std::to_string(row) + "|" + line + "|\n";
  }
  return dump;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "keldora-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

void TempFolder::WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  Write(name, bytes);
}

void TempFolder::CopyFromRunFolder(const std::string& name) const {
  std::filesystem::copy_file(RunFolder() / name, path_ / name,
                             std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path RunFolder() { return KELDORA_RUN_DIR; }

ProgramRun::ProgramRun(std::filesystem::path folder) : folder_(std::move(folder)) {}

ProgramRun& ProgramRun::ConfigHome(std::filesystem::path folder) {
  config_home_ = std::move(folder);
  return *this;
}

ProgramRun& ProgramRun::UnitsVariable(std::string value) {
  units_variable_ = std::move(value);
  return *this;
}

namespace {

// Sets a variable for as long as it lives, then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

ProgramRun& ProgramRun::Keys(std::string_view keys) {
  for (const char key : keys) script_.push_back({ScriptItem::kKey, std::string(1, key)});
  return *this;
}

ProgramRun& ProgramRun::Key(const std::string& key_text) {
  script_.push_back({ScriptItem::kKey, key_text});
  return *this;
}

ProgramRun& ProgramRun::Line(std::string_view text) { return Keys(text).Key(kEnterKey); }

ProgramRun& ProgramRun::Click(int row, int column) {
  script_.push_back({ScriptItem::kMouse, "", {MouseEvent::Kind::kClick, row, column}});
  return *this;
}

ProgramRun& ProgramRun::Wheel(int notches) {
  const auto kind = notches > 0 ? MouseEvent::Kind::kWheelDown : MouseEvent::Kind::kWheelUp;
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i)
    script_.push_back({ScriptItem::kMouse, "", {kind, 12, 40}});
  return *this;
}

ProgramRun& ProgramRun::Snap() {
  script_.push_back({ScriptItem::kSnap, ""});
  return *this;
}

ProgramRun& ProgramRun::Meanwhile(std::function<void()> change) {
  script_.push_back({ScriptItem::kMeanwhile, "", {}, std::move(change)});
  return *this;
}

ProgramRun& ProgramRun::Idle(int seconds) {
  for (int i = 0; i < seconds; ++i) script_.push_back({ScriptItem::kIdle, ""});
  return *this;
}

ProgramRun& ProgramRun::FailPrinter(int number, int times) {
  printer_failures_.push_back({number, times});
  return *this;
}

ProgramRun& ProgramRun::SlowPrinter(int milliseconds_per_send) {
  printer_send_ms_ = milliseconds_per_send;
  return *this;
}

ProgramRun& ProgramRun::StalledPrinter(int milliseconds) {
  printer_stall_ms_ = milliseconds;
  return *this;
}

ProgramRun& ProgramRun::StartAt(const LocalTime& time) {
  start_ = time;
  return *this;
}

ProgramRun& ProgramRun::UseFiles(FileSystem& files) {
  files_ = &files;
  return *this;
}

ProgramRun& ProgramRun::UsePrinter(PrinterPort& printer) {
  printer_ = &printer;
  return *this;
}

ProgramRun& ProgramRun::Run() {
  const TempFolder own_config;
  const ScopedVariable config("XDG_CONFIG_HOME", config_home_.value_or(own_config.path()).string());
  const ScopedVariable units("KELDORA_UNITS", units_variable_);
  FakeClock clock(start_);
  FakeDisplay display;
  RecordingSpeaker speaker(tones_);
  RecordingPrinter printer(printed_, printouts_, printer_failures_, clock, printer_send_ms_, printer_stall_ms_, display,
                           printing_shots_);
  ScriptKeyboard keyboard(script_, clock, display, shots_, tones_, printed_, waits_);
  InstallDevices({&display, &keyboard, printer_ != nullptr ? printer_ : &printer, &speaker, &clock, files_});
  SetDataFolder(folder_);
  TakeExitNotes();
  try {
    RunKeldora();
  } catch (const ProgramEnd& end) {
    exit_status_ = end.status;
  } catch (const ScriptEnded&) {
  }
  final_ = Shot{Console().image, tones_.size(), printed_.size()};
  exit_notes_ = TakeExitNotes();
  CloseFile();
  SetFailureHandler(nullptr);
  InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr});
  SetDataFolder(".");
  RecordStopSignal(0);
  return *this;
}

const Shot& ProgramRun::ShotAt(std::size_t index) const {
  if (index >= shots_.size())
    throw std::out_of_range("screenshot " + std::to_string(index) + " was not taken; " +
                            std::to_string(shots_.size()) + " were");
  return shots_[index];
}

std::vector<Tone> ProgramRun::TonesBetween(std::size_t from_shot,
                                           std::optional<std::size_t> to_shot) const {
  const std::size_t from = ShotAt(from_shot).tones_before;
  const std::size_t to = to_shot ? ShotAt(*to_shot).tones_before : tones_.size();
  return std::vector<Tone>(tones_.begin() + static_cast<long>(from),
                           tones_.begin() + static_cast<long>(to));
}

}  // namespace keldora::testing
