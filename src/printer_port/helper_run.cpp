#include "printer_port/helper_run.h"

#include <sys/wait.h>

#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/failure.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;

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

std::unique_ptr<PdfHelperRun> PdfHelperRun::Start(const fs::path& helper, const std::string& title_utf8, int output,
                                                   PrinterFault& fault) {
  int error = 0;
  // Its errors come back through a pipe; no other descriptor of ours reaches it.
  std::unique_ptr<ChildProcess> child = ChildProcess::Start(
      {.path = helper.string(), .arguments = {kHelperName, "--", title_utf8}, .environment = OwnEnvironment(),
       .output = output},
      error);
  if (!child) {
    fault = {kFailPrinterFault, "cannot run " + helper.string() + ": " + std::strerror(error)};
    return nullptr;
  }
  return std::unique_ptr<PdfHelperRun>(new PdfHelperRun(std::move(child)));
}

PrinterFault PdfHelperRun::Write(std::string_view bytes, std::chrono::milliseconds stall_limit,
                                 std::size_t& written) {
  const PrinterFault fault = child_->Write(bytes, stall_limit, written);
  if (!fault || fault.number == kFailPrinterTimeout) return fault;
  // Its input broke because it has ended: what it said is the reason.
  if (child_->WaitForEnd(kEndAfterBreak, false))
    if (PrinterFault outcome = Outcome()) return outcome;
  return fault;
}

PrinterFault PdfHelperRun::Finish(std::chrono::milliseconds limit) {
  child_->CloseInput();
  if (child_->WaitForEnd(limit, false)) return Outcome();
  return {kFailPrinterFault, "the PDF helper did not finish within " + std::to_string(limit.count() / 1000) + " s"};
}

PrinterFault PdfHelperRun::Outcome() const {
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
