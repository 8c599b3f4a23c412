#include "printer_port/helper_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/failure.h"
#include "base/pdf_helper_frames.h"
#include "base/printer_wait.h"
#include "base/stop_signal.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;
namespace frames = pdf_frames;

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kHelperName = "keldora-pdf";
constexpr std::string_view kHelperPrefix = "keldora-pdf: ";
// The helper's status when its output took no more: a full disk, which is out of paper.
constexpr int kOutputFull = 3;
// How long a helper whose input or output broke gets to end and say why.
constexpr std::chrono::milliseconds kEndAfterBreak{2000};

const PrinterFault kDamagedAnswer{kFailPrinterFault, "the PDF helper gave an answer that cannot be read"};

fs::path g_helper;

fs::path InstalledHelper() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return kHelperName;
  const fs::path installed = (program.parent_path() / KELDORA_PDF_HELPER_FROM_PROGRAM).lexically_normal();
  if (fs::exists(installed, error)) return installed;
  return program.parent_path() / kHelperName;
}

std::string Frame(std::string_view keyword, std::string_view bytes) {
  std::string frame(keyword);
  frame += ' ';
  frame += std::to_string(bytes.size());
  frame += '\n';
  frame += bytes;
  return frame;
}

// The title cut to the longest the helper takes, at the start of a character.
std::string_view Bounded(std::string_view title_utf8) {
  if (title_utf8.size() <= frames::kMaxTitleBytes) return title_utf8;
  std::size_t end = frames::kMaxTitleBytes;
  while (end > 0 && (static_cast<unsigned char>(title_utf8[end]) & 0xC0) == 0x80) --end;
  return title_utf8.substr(0, end);
}

// The number in `digits`, when it is one no greater than `most`.
bool Number(std::string_view digits, std::size_t most, std::size_t& number) {
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return problem == std::errc() && number <= most;
}

// The answer's first line: the PDF's length, or the helper's fault.
bool ReadHead(std::string_view head, std::size_t& length, PrinterFault& failure) {
  const std::size_t space = head.find(' ');
  if (space == std::string_view::npos) return false;
  const std::string_view keyword = head.substr(0, space), rest = head.substr(space + 1);
  if (keyword == frames::kPdf) return Number(rest, frames::kMaxPdfBytes, length);
  if (keyword != frames::kFailed || rest.size() < 3 || rest[1] != ' ') return false;
  if (rest[0] != '1' && rest[0] != '3') return false;
  failure = {rest[0] == '3' ? kFailOutOfPaper : kFailPrinterFault, std::string(rest.substr(2))};
  if (failure.reason.empty()) failure.reason = "the PDF helper failed";
  return true;
}

// 0, or the error of the write that failed.
int WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

fs::path PdfHelper() { return g_helper.empty() ? InstalledHelper() : g_helper; }

void SetPdfHelper(fs::path helper) { g_helper = std::move(helper); }

PrinterFault PdfHelperSession::Start() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return FaultFromError(errno);
  UniqueDescriptor answers(ends[0]);
  const UniqueDescriptor helper_end(ends[1]);
  const fs::path helper = PdfHelper();
  int error = 0;
  // Its errors come back through a pipe; no other descriptor of ours reaches it.
  child_ = ChildProcess::Start({.path = helper.string(),
                                .arguments = {kHelperName, std::string(frames::kServeOption)},
                                .environment = OwnEnvironment(),
                                .output = helper_end.get()},
                               error);
  if (!child_) return {kFailPrinterFault, "cannot run " + helper.string() + ": " + std::strerror(error)};
  if (!SetNonBlocking(answers.get())) {
    const PrinterFault fault = FaultFromError(errno);
    child_.reset();
    return fault;
  }
  answers_ = std::move(answers);
  return {};
}

PrinterFault PdfHelperSession::Begin(const std::string& title_utf8, std::chrono::milliseconds stall_limit) {
  if (child_ && child_->Reap()) child_.reset();  // it ended between printouts: a fresh one
  if (!child_)
    if (PrinterFault fault = Start()) return fault;
  child_->ForgetErrors();
  printing_ = true;
  std::size_t written = 0;
  return Send(Frame(frames::kTitle, Bounded(title_utf8)), stall_limit, written);
}

PrinterFault PdfHelperSession::Write(std::string_view bytes, std::chrono::milliseconds stall_limit,
                                     std::size_t& written) {
  written = 0;
  if (bytes.empty()) return {};
  const std::string frame = Frame(frames::kBytes, bytes);
  std::size_t went = 0;
  const PrinterFault fault = Send(frame, stall_limit, went);
  const std::size_t head = frame.size() - bytes.size();
  written = went > head ? went - head : 0;
  return fault;
}

PrinterFault PdfHelperSession::Send(std::string_view frame, std::chrono::milliseconds stall_limit,
                                    std::size_t& written) {
  const PrinterFault fault = child_->Write(frame, stall_limit, written);
  // Its input broke because it has ended: what it said is the reason.
  return fault ? Broken(fault, fault.number != kFailPrinterTimeout) : fault;
}

PrinterFault PdfHelperSession::Finish(std::chrono::milliseconds limit, int output) {
  std::size_t written = 0;
  if (PrinterFault fault = Send(std::string(frames::kEnd) + "\n", limit, written)) return fault;
  if (PrinterFault fault = ReadAnswer(limit, output)) return Broken(fault, false);
  printing_ = false;
  return {};
}

// The answer's first line, then the PDF copied as it comes; a fault keeps the helper for Broken.
PrinterFault PdfHelperSession::ReadAnswer(std::chrono::milliseconds limit, int output) {
  const auto deadline = SteadyClock::now() + limit;
  std::string head;
  bool headed = false;
  std::size_t left = 0;  // of the PDF, still to come
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = ::read(answers_.get(), buffer.data(), buffer.size());
    if (got > 0) {
      std::string_view piece(buffer.data(), static_cast<std::size_t>(got));
      if (!headed) {
        const std::size_t end = piece.find('\n');
        head += piece.substr(0, end);
        if (head.size() > frames::kMaxLineBytes) return kDamagedAnswer;
        if (end == std::string_view::npos) continue;
        piece.remove_prefix(end + 1);
        headed = true;
        PrinterFault failure;
        if (!ReadHead(head, left, failure)) return kDamagedAnswer;
        if (failure) return piece.empty() ? failure : kDamagedAnswer;
      }
      if (piece.size() > left) return kDamagedAnswer;  // more than it said, or unasked
      if (const int error = WriteAll(output, piece)) return FaultFromError(error);
      left -= piece.size();
      if (left == 0) return {};
      continue;
    }
    if (got == 0) return AnswerEnded();
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return FaultFromError(errno);
    if (PendingStopSignal() != 0) return {kFailPrinterFault, "cut short by a stop signal"};  // the program ends
    if (SteadyClock::now() >= deadline)
      return {kFailPrinterFault,
              "the PDF helper did not finish within " + std::to_string(limit.count() / 1000) + " s"};
    WhilePrinterWaits();
    std::array<pollfd, 2> watched{{{answers_.get(), POLLIN, 0}, {child_->error_output(), POLLIN, 0}}};
    ::poll(watched.data(), watched.size(), PollTimeoutUntil(deadline));  // EINTR: looked at next
    if (watched[1].revents != 0) child_->DrainErrors();
  }
}

// Its output ended without a whole answer: it has ended, and how is the reason.
PrinterFault PdfHelperSession::AnswerEnded() {
  if (child_->WaitForEnd(kEndAfterBreak, false))
    if (PrinterFault outcome = Outcome()) return outcome;
  return {kFailPrinterFault, "the PDF helper wrote no complete PDF"};
}

PrinterFault PdfHelperSession::Broken(PrinterFault fault, bool ask_how_it_ended) {
  if (ask_how_it_ended && child_->WaitForEnd(kEndAfterBreak, false))
    if (PrinterFault outcome = Outcome()) fault = outcome;
  child_.reset();
  answers_.reset();
  printing_ = false;
  return fault;
}

void PdfHelperSession::Abandon() {
  if (!printing_) return;
  child_.reset();
  answers_.reset();
  printing_ = false;
}

PrinterFault PdfHelperSession::Outcome() const {
  if (child_->reaped_elsewhere()) return {kFailPrinterFault, "how the PDF helper ended is not known: it was reaped elsewhere"};
  if (child_->Succeeded()) return {};
  const int status_word = child_->status();
  std::string reason = child_->errors();
  if (reason.starts_with(kHelperPrefix)) reason.erase(0, kHelperPrefix.size());
  if (WIFEXITED(status_word)) {
    const int status = WEXITSTATUS(status_word);
    if (reason.empty()) reason = "the PDF helper ended with status " + std::to_string(status);
    return {status == kOutputFull ? kFailOutOfPaper : kFailPrinterFault, reason};
  }
  if (reason.empty()) reason = "the PDF helper ended by signal " + std::to_string(WTERMSIG(status_word));
  return {kFailPrinterFault, reason};
}

}  // namespace keldora
