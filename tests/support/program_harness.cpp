#include "support/program_harness.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "app/startup.h"
#include "base/cp437.h"
#include "base/exit_notes.h"
#include "base/failure.h"
#include "base/stop_signal.h"
#include "console/screen.h"
#include "files/files.h"

namespace keldora::testing {
namespace {

struct ScriptEnded {};

class FakeClock : public Clock {
 public:
  explicit FakeClock(const LocalTime& start) : now_(start) {}
  LocalTime Now() override { return now_; }
  void AdvanceOneSecond() {
    std::tm t{};
    t.tm_year = now_.year - 1900;
    t.tm_mon = now_.month - 1;
    t.tm_mday = now_.day;
    t.tm_hour = now_.hour;
    t.tm_min = now_.minute;
    t.tm_sec = now_.second + 1;
    const std::time_t seconds = timegm(&t);
    gmtime_r(&seconds, &t);
    now_ = LocalTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 0};
  }

 private:
  LocalTime now_;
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

class RecordingPrinter : public PrinterPort {
 public:
  RecordingPrinter(std::string& bytes, std::vector<PrintoutRecord>& printouts,
                   std::vector<ProgramRun::PrinterFailure> failures)
      : bytes_(bytes), printouts_(printouts), failures_(std::move(failures)) {}
  void BeginPrintout(std::string_view subject) override {
    printouts_.push_back({std::string(subject), bytes_.size(), bytes_.size(), false});
  }
  int EndPrintout(bool complete) override {
    if (!printouts_.empty()) {
      printouts_.back().end = bytes_.size();
      printouts_.back().complete = complete;
    }
    return 0;
  }
  int Send(std::string_view bytes) override {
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
    while (next_ < script_.size() && script_[next_].kind == ProgramRun::ScriptItem::kSnap) {
      shots_.push_back(Shot{display_.last, tones_.size(), printed_.size()});
      ++next_;
    }
    if (next_ == script_.size()) throw ScriptEnded{};
    const ProgramRun::ScriptItem& item = script_[next_++];
    if (item.kind == ProgramRun::ScriptItem::kIdle) {
      clock_.AdvanceOneSecond();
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

ProgramRun& ProgramRun::Idle(int seconds) {
  for (int i = 0; i < seconds; ++i) script_.push_back({ScriptItem::kIdle, ""});
  return *this;
}

ProgramRun& ProgramRun::FailPrinter(int number, int times) {
  printer_failures_.push_back({number, times});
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
  FakeClock clock(start_);
  FakeDisplay display;
  RecordingSpeaker speaker(tones_);
  RecordingPrinter printer(printed_, printouts_, printer_failures_);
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
