#include "printer_port/pdf_printout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#include "base/cp437.h"
#include "base/failure.h"
#include "base/shell_word.h"
#include "base/stop_signal.h"
#include "base/unique_descriptor.h"
#include "printer_port/blocks.h"
#include "printer_port/helper_session.h"
#include "printer_port/io.h"
#include "printer_port/notes.h"

namespace keldora {
namespace {

constexpr std::size_t kMaxSubjectBytes = 150;  // the whole name stays far below 255 bytes
constexpr int kMaxNumber = 1000;                // " (2)" to " (1000)"

std::string Numbered(const std::string& stem, int number) {
  return number == 1 ? stem : stem + " (" + std::to_string(number) + ")";
}

std::string SafeSubject(std::string_view subject) {
  std::string safe;
  for (const char byte : subject) {
    const auto code = static_cast<unsigned char>(byte);
    const std::string glyph = code < 32 || code == 127 ? " "
                              : code == '/'            ? "-"
                                                       : Utf8Encode(Cp437ToUnicode(code));
    if (safe.size() + glyph.size() > kMaxSubjectBytes) break;
    safe += glyph;
  }
  const std::size_t first = safe.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return safe.substr(first, safe.find_last_not_of(' ') - first + 1);
}

// Moves the finished file to the first free name; never replaces a file.
int MoveToFreeName(const std::filesystem::path& from, const std::filesystem::path& folder,
                   const std::string& stem, std::filesystem::path& name) {
  for (int number = 1; number <= kMaxNumber; ++number) {
    name = folder / (Numbered(stem, number) + ".pdf");
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot rename without replacing: a new link fails on a taken name.
    if (::link(from.c_str(), name.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? 0 : errno;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// A PDF begins with its header and ends with its trailer's end mark (an end of line may follow).
bool IsWholePdf(int descriptor) {
  constexpr std::string_view kHeader = "%PDF-", kEndMark = "%%EOF";
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || status.st_size < static_cast<off_t>(kHeader.size() + kEndMark.size()))
    return false;
  std::array<char, 32> tail{};
  const off_t tail_at = std::max<off_t>(0, status.st_size - static_cast<off_t>(tail.size()));
  std::array<char, 5> head{};
  const ssize_t head_got = ::pread(descriptor, head.data(), head.size(), 0);
  const ssize_t tail_got = ::pread(descriptor, tail.data(), tail.size(), tail_at);
  if (head_got != static_cast<ssize_t>(head.size()) || tail_got <= 0) return false;
  std::string_view end(tail.data(), static_cast<std::size_t>(tail_got));
  while (!end.empty() && (end.back() == '\n' || end.back() == '\r' || end.back() == ' ')) end.remove_suffix(1);
  return std::string_view(head.data(), head.size()) == kHeader && end.ends_with(kEndMark);
}

// The folder's entry for the file reaches the disk: a printout the note at the end names is
// there after a power cut too. 0, or the error of a sync that failed; a folder that cannot be
// opened for it (one the user may write to but not read) or synced at all is no fault.
int SyncFolder(const std::filesystem::path& folder) {
  const UniqueDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!descriptor || ::fsync(descriptor.get()) == 0 || errno == EINVAL || errno == EROFS) return 0;
  return errno;
}

class PdfPrinter : public PrinterPort {
 public:
  PdfPrinter(std::filesystem::path folder, std::chrono::milliseconds stall_limit)
      : folder_(std::move(folder)), stall_limit_(stall_limit) {
    std::signal(SIGPIPE, SIG_IGN);  // a helper that has ended is a printer fault, not our end
  }
  ~PdfPrinter() override { Discard(); }

  void BeginPrintout(std::string_view subject) override {
    if (printout_.open()) EndPrintout(true);
    printout_.Begin();
    blocks_.Begin();
    lost_ = false;
    subject_ = subject;
  }

  int Send(std::string_view bytes) override {
    if (!printout_.open()) BeginPrintout({});
    printout_.Use();
    // The file is lost: every step fails, as on a full disk.
    if (lost_) return printout_.failure().number;
    if (!begun_) {
      // Tried again with the next step.
      if (const PrinterFault fault = Start()) return printout_.Fail(fault);
    }
    if (const PrinterFault fault = blocks_.Add(bytes, Writer())) {
      lost_ = true;
      return printout_.Fail(fault);
    }
    return 0;
  }

  int EndPrintout(bool complete) override;

  void GiveUpPrintout() override {
    if (!printout_.Close()) return;
    if (printout_.used()) tally_.GivenUp(printout_.failure().reason);
    Discard();
  }

  std::vector<std::string> Summary() override {
    EndPrintout(true);
    if (tally_.Empty()) return {};
    // The note, then each file on a line of its own, to be read back or copied.
    std::vector<std::string> lines = {tally_.Note("written to " + ShellWord(folder_.string()))};
    for (const std::filesystem::path& name : written_) lines.push_back(ShellWord(name.string()));
    return lines;
  }

 private:
  PrintoutBlocks::Writer Writer() {
    return [this](std::string_view bytes, std::size_t& written) { return helper_.Write(bytes, stall_limit_, written); };
  }
  PrinterFault Start();
  PrinterFault Complete();
  void Discard() {
    blocks_.Drop();
    if (begun_) helper_.Abandon();  // a helper holding half a printout is ended
    begun_ = false;
    descriptor_.reset();
    if (!part_.empty()) ::unlink(part_.c_str());
    part_.clear();
  }

  std::filesystem::path folder_;
  std::chrono::milliseconds stall_limit_;
  OpenPrintout printout_;
  PrintoutBlocks blocks_;
  bool lost_ = false;  // a write failed: this printout's file cannot be completed
  std::string subject_;
  std::string stem_;
  std::filesystem::path part_;  // the temporary file while a printout is written
  UniqueDescriptor descriptor_;  // the temporary file's, the helper's PDF copied into it
  PdfHelperSession helper_;      // kept from printout to printout
  bool begun_ = false;           // this printout's file is open and the helper has its title
  std::vector<std::filesystem::path> written_;
  PrintoutTally tally_;
};

PrinterFault PdfPrinter::Start() {
  stem_ = PdfFileStem(CurrentDevices().clock->Now(), subject_);
  for (int number = 1; !descriptor_; ++number) {
    part_ = folder_ / ("." + Numbered(stem_, number) + ".pdf.part");
    // Read too, for the check of what the helper wrote.
    descriptor_.reset(::open(part_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!descriptor_ && (errno != EEXIST || number == kMaxNumber)) {
      const PrinterFault fault = FaultFromError(errno);
      part_.clear();
      return fault;
    }
  }
  begun_ = true;
  const PrinterFault fault = helper_.Begin(Cp437ToUtf8(subject_), stall_limit_);
  if (fault) Discard();
  return fault;
}

// The last block, the helper's end, and a check of what it wrote.
PrinterFault PdfPrinter::Complete() {
  if (PrinterFault fault = blocks_.Flush(Writer())) return fault;
  if (PrinterFault fault = helper_.Finish(stall_limit_, descriptor_.get())) return fault;
  if (!IsWholePdf(descriptor_.get())) return {kFailPrinterFault, "the PDF helper wrote no complete PDF"};
  return {};
}

int PdfPrinter::EndPrintout(bool complete) {
  if (!printout_.Close() || !printout_.used()) return 0;
  if (!begun_ || lost_ || !complete) {
    tally_.Settle(printout_.failure(), false);
    Discard();
    return 0;
  }
  PrinterFault fault = Complete();
  if (fault && PendingStopSignal() != 0) {
    tally_.Settle({}, false);  // the program is ending: cut short
    Discard();
    return 0;
  }
  std::filesystem::path name;
  if (!fault) {
    int error = ::fsync(descriptor_.get()) != 0 ? errno : 0;
    if (error == 0) error = MoveToFreeName(part_, folder_, stem_, name);
    if (error == 0) {
      part_.clear();  // renamed: nothing to remove any more
      error = SyncFolder(folder_);
    }
    if (error != 0) fault = FaultFromError(error);
  }
  if (fault) {
    tally_.Failed(fault.reason);
    Discard();
    return fault.number;
  }
  Discard();
  written_.push_back(name);
  tally_.Delivered();
  return 0;
}

}  // namespace

std::string PdfFileStem(const LocalTime& time, std::string_view subject) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", time.year % 10000,
                time.month % 100, time.day % 100, time.hour % 100, time.minute % 100,
                time.second % 100);
  const std::string safe = SafeSubject(subject);
  return safe.empty() ? stamp : std::string(stamp) + " " + safe;
}

std::unique_ptr<PrinterPort> MakePdfPrinter(const std::filesystem::path& folder,
                                            std::chrono::milliseconds stall_limit) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
  return std::make_unique<PdfPrinter>(absolute.empty() ? folder : absolute, stall_limit);
}

}  // namespace keldora
