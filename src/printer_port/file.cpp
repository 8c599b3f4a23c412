#include "printer_port/file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/cp437.h"
#include "base/failure.h"
#include "base/shell_word.h"
#include "base/unique_descriptor.h"
#include "printer_port/blocks.h"
#include "printer_port/io.h"
#include "printer_port/notes.h"

namespace keldora {
namespace {

class FilePrinter : public PrinterPort {
 public:
  FilePrinter(std::filesystem::path path, const FilePrinterOptions& options)
      : path_(std::move(path)), options_(options) {}
  void BeginPrintout(std::string_view /*subject*/) override {
    if (printout_.open()) EndPrintout(true);
    printout_.Begin();
    blocks_.Begin();
    sources_.clear();
  }

  void PrintoutCopies(const FileIdentity& source) override { sources_.push_back(source); }

  int Send(std::string_view bytes) override {
    if (!printout_.open()) BeginPrintout({});
    printout_.Use();
    if (!descriptor_) {
      // Tried again with the next step.
      if (const PrinterFault fault = Open()) return printout_.Fail(fault);
    }
    const std::string encoded = options_.raw_cp437 ? std::string(bytes) : Cp437ToUtf8(bytes);
    if (const PrinterFault fault = blocks_.Add(encoded, Writer())) return printout_.Fail(fault);
    return 0;
  }

  int EndPrintout(bool complete) override {
    int failure = 0;
    if (complete && descriptor_) {
      if (const PrinterFault fault = blocks_.Flush(Writer())) failure = printout_.Fail(fault);
    }
    blocks_.Drop();
    descriptor_.reset();
    if (printout_.Close() && printout_.used()) tally_.Settle(printout_.failure(), complete);
    return failure;
  }

  // What went before the failure stays in the file; nothing more is added to it.
  void GiveUpPrintout() override {
    blocks_.Drop();
    descriptor_.reset();
    if (printout_.Close() && printout_.used()) tally_.GivenUp(printout_.failure().reason);
  }

  std::vector<std::string> Summary() override {
    EndPrintout(true);
    if (tally_.Empty()) return {};
    return {tally_.Note((regular_ ? "appended to " : "sent to ") + ShellWord(path_.string()))};
  }

 private:
  PrintoutBlocks::Writer Writer() {
    return [this](std::string_view bytes, std::size_t& written) {
      return WriteToPrinter(descriptor_.get(), bytes, options_.stall_limit, written);
    };
  }
  // Opened without waiting, so a pipe that nobody reads is a fault instead of a hang.
  PrinterFault Open() {
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK |
                      (options_.follow_links ? 0 : O_NOFOLLOW);
    descriptor_.reset(::open(path_.c_str(), flags, 0666));
    if (!descriptor_ && errno == ELOOP && !options_.follow_links)
      return {FaultFromError(ELOOP).number, "a symbolic link stands in its place"};
    if (!descriptor_) return FaultFromError(errno);
    struct stat status {};
    const bool known = ::fstat(descriptor_.get(), &status) == 0;
    regular_ = known && S_ISREG(status.st_mode);
    const FileIdentity identity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    if (known && std::find(sources_.begin(), sources_.end(), identity) != sources_.end()) {
      descriptor_.reset();
      return {kFailPrinterFault, "it is the document being printed"};
    }
    return {};
  }
  std::filesystem::path path_;
  FilePrinterOptions options_;
  UniqueDescriptor descriptor_;  // open while a printout is sent
  bool regular_ = true;
  std::vector<FileIdentity> sources_;  // the files the open printout copies
  OpenPrintout printout_;
  PrintoutBlocks blocks_;
  PrintoutTally tally_;
};

}  // namespace

std::unique_ptr<PrinterPort> MakeFilePrinter(const std::filesystem::path& path,
                                             const FilePrinterOptions& options) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  return std::make_unique<FilePrinter>(absolute.empty() ? path : absolute, options);
}

}  // namespace keldora
