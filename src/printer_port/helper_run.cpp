#include "printer_port/helper_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/failure.h"
#include "base/stop_signal.h"
#include "printer_port/child_process.h"

extern char** environ;

namespace keldora {
namespace {

namespace fs = std::filesystem;

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kHelperName = "keldora-pdf";
constexpr std::string_view kHelperPrefix = "keldora-pdf: ";
// The helper's status when its output took no more: a full disk, which is out of paper.
constexpr int kOutputFull = 3;
// How long a helper whose input broke gets to end and say why.
constexpr std::chrono::milliseconds kEndAfterBreak{2000};

fs::path g_helper;

fs::path InstalledHelper() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return kHelperName;
  const fs::path installed = (program.parent_path() / KELDORA_PDF_HELPER_FROM_PROGRAM).lexically_normal();
  if (fs::exists(installed, error)) return installed;
  return program.parent_path() / kHelperName;
}

}  // namespace

fs::path PdfHelper() { return g_helper.empty() ? InstalledHelper() : g_helper; }

void SetPdfHelper(fs::path helper) { g_helper = std::move(helper); }

PdfHelperRun::PdfHelperRun(pid_t pid, UniqueDescriptor input, UniqueDescriptor errors)
    : pid_(pid),
      pidfd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))),
      input_(std::move(input)),
      errors_(std::move(errors)) {}

std::unique_ptr<PdfHelperRun> PdfHelperRun::Start(const fs::path& helper, const std::string& title_utf8, int output,
                                                   PrinterFault& fault) {
  int input[2], errors[2];
  if (::pipe2(input, O_CLOEXEC) != 0) {
    fault = FaultFromError(errno);
    return nullptr;
  }
  UniqueDescriptor input_read(input[0]), input_write(input[1]);
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    fault = FaultFromError(errno);
    return nullptr;
  }
  UniqueDescriptor errors_read(errors[0]), errors_write(errors[1]);
  pid_t pid = -1;
  // Its errors come back through a pipe; no other descriptor of ours reaches it.
  int error = SpawnChild(pid, helper.string(), {kHelperName, title_utf8}, OwnEnvironment(), input_read.get(), output,
                         errors_write.get());
  if (error != 0) {
    fault = {kFailPrinterFault, "cannot run " + helper.string() + ": " + std::strerror(error)};
    return nullptr;
  }
  auto run = std::unique_ptr<PdfHelperRun>(new PdfHelperRun(pid, std::move(input_write), std::move(errors_read)));
  if (!SetNonBlocking(run->input_.get()) || !SetNonBlocking(run->errors_.descriptor())) {
    fault = FaultFromError(errno);
    return nullptr;
  }
  return run;
}

PdfHelperRun::~PdfHelperRun() {
  if (Reap()) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

PrinterFault PdfHelperRun::Write(std::string_view bytes, std::chrono::milliseconds stall_limit) {
  const PrinterFault fault = WriteToPrinter(input_.get(), bytes, stall_limit, &errors_);
  if (!fault || fault.number == kFailPrinterTimeout) return fault;
  // Its input broke because it has ended: what it said is the reason.
  if (WaitForEnd(kEndAfterBreak))
    if (PrinterFault outcome = Outcome()) return outcome;
  return fault;
}

PrinterFault PdfHelperRun::Finish(std::chrono::milliseconds limit) {
  input_.reset();
  if (WaitForEnd(limit)) return Outcome();
  return {kFailPrinterFault, "the PDF helper did not finish within " + std::to_string(limit.count() / 1000) + " s"};
}

bool PdfHelperRun::Reap() {
  if (ended_) return true;
  if (ReapChild(pid_, status_)) {
    ended_ = true;
    errors_.Drain();  // what it wrote before it ended
  }
  return ended_;
}

bool PdfHelperRun::WaitForEnd(std::chrono::milliseconds limit) {
  const auto deadline = SteadyClock::now() + limit;
  while (!Reap()) {
    if (PendingStopSignal() != 0 || SteadyClock::now() >= deadline) return false;
    std::array<pollfd, 2> watched{{{pidfd_.get(), POLLIN, 0}, {errors_.descriptor(), POLLIN, 0}}};
    ::poll(watched.data(), watched.size(), PollTimeoutUntil(deadline));
    if (watched[1].revents != 0) errors_.Drain();
  }
  return true;
}

PrinterFault PdfHelperRun::Outcome() const {
  if (WIFEXITED(status_) && WEXITSTATUS(status_) == 0) return {};
  std::string reason = errors_.text();
  if (reason.starts_with(kHelperPrefix)) reason.erase(0, kHelperPrefix.size());
  if (WIFEXITED(status_)) {
    const int status = WEXITSTATUS(status_);
    if (reason.empty()) reason = "the PDF helper ended with status " + std::to_string(status);
    return {status == kOutputFull ? kFailOutOfPaper : kFailPrinterFault, reason};
  }
  if (reason.empty()) reason = "the PDF helper ended by signal " + std::to_string(WTERMSIG(status_));
  return {kFailPrinterFault, reason};
}

}  // namespace keldora
