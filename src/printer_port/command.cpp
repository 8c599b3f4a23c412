#include "printer_port/command.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cp437.h"
#include "base/failure.h"
#include "base/shell_word.h"
#include "base/stop_signal.h"
#include "base/unique_descriptor.h"
#include "printer_port/blocks.h"
#include "printer_port/child_process.h"
#include "printer_port/io.h"
#include "printer_port/notes.h"

namespace keldora {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kStoppedReading = "it stopped reading the printout";

// Ours, with the printout's subject for the command to title its job by.
std::vector<std::string> CommandEnvironment(const std::string& title) {
  const std::string_view prefix = "KELDORA_PRINT_TITLE=";
  std::vector<std::string> variables = OwnEnvironment();
  std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
  variables.push_back(std::string(prefix) + title);
  return variables;
}

// Bytes written to a pipe and not yet read from it; 0 when that cannot be told.
std::uint64_t UnreadBytes(int pipe_end) {
  int queued = 0;
  if (pipe_end < 0 || ::ioctl(pipe_end, FIONREAD, &queued) != 0 || queued < 0) return 0;
  return static_cast<std::uint64_t>(queued);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// "100 bytes", "7 KB".
std::string Amount(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  return std::to_string((bytes + 512) / 1024) + " KB";
}

// "4 KB of 7 KB"; in bytes where kilobytes would not tell the two apart.
std::string ReadOfSent(std::uint64_t read, std::uint64_t sent) {
  if (Amount(read) == Amount(sent)) return std::to_string(read) + " of " + std::to_string(sent) + " bytes";
  return Amount(read) + " of " + Amount(sent);
}

// One run of the command, from its start until it has ended and been reaped.
//
// A command that ends having read only part of its printout may leave the rest in the pipe,
// where no write of ours ever fails on it. So a reading end of the pipe is held as well, and
// what is still in it when the command ends was not read. It is held only while the printout
// fits in the pipe (beyond that a command that has gone must fail our writes at once) and
// taken again, from the command's own standard input, once all is written.
class CommandRun {
 public:
  static std::unique_ptr<CommandRun> Start(const std::string& command, const std::string& title,
                                           PrinterFault& fault);
  CommandRun(const CommandRun&) = delete;
  CommandRun& operator=(const CommandRun&) = delete;

  PrinterFault Write(std::string_view bytes, std::chrono::milliseconds stall_limit, std::size_t& written) {
    if (sent_ + bytes.size() > capacity_) reader_.reset();
    PrinterFault fault = child_->Write(bytes, stall_limit, written);
    if (fault) input_broken_ = true;
    // Its input broke: it has ended, or closed it.
    if (fault && fault.number != kFailPrinterTimeout) fault.reason = kStoppedReading;
    sent_ += bytes.size();
    return fault;
  }
  // The whole printout is written: the command reads to its end.
  void EndInput() {
    if (!reader_ && child_->input() >= 0) TakeReaderFromCommand();
    child_->CloseInput();
  }
  bool WaitForEnd(std::chrono::milliseconds limit, bool end_program_on_signal) {
    return child_->WaitForEnd(limit, end_program_on_signal);
  }
  bool Ended() { return child_->Reap(); }
  // The printout was cut short or given up: the command and whatever it started are ended.
  void Stop() { child_->Stop(); }
  // Once ended: "" when it took all of its printout and succeeded, otherwise why not.
  std::string Outcome() const;

 private:
  CommandRun() = default;
  void TakeReaderFromCommand();

  UniqueDescriptor reader_;  // a reading end of the command's standard input, or none
  std::uint64_t capacity_ = 0;  // of the pipe
  std::uint64_t sent_ = 0;
  std::uint64_t unread_ = 0;  // left in the pipe when the command ended
  bool input_broken_ = false;
  // Last, so that it goes first: its end, when it is stopped then, still finds the reader.
  std::unique_ptr<ChildProcess> child_;
};

std::unique_ptr<CommandRun> CommandRun::Start(const std::string& command, const std::string& title,
                                              PrinterFault& fault) {
  int error = 0;
  auto run = std::unique_ptr<CommandRun>(new CommandRun);
  run->child_ = ChildProcess::Start({.path = "/bin/sh",
                                     .arguments = {"sh", "-c", command},
                                     .environment = CommandEnvironment(title),
                                     .keep_input_read_end = true},
                                    error);
  if (!run->child_) {
    fault = {kFailPrinterFault, "cannot run it: " + FaultFromError(error).reason};
    return nullptr;
  }
  CommandRun& started = *run;
  started.child_->OnEnd([&started] {
    started.unread_ = UnreadBytes(started.reader_.get());
    started.reader_.reset();
  });
  const int capacity = ::fcntl(started.child_->input(), F_GETPIPE_SZ);
  started.reader_ = started.child_->TakeInputReadEnd();
  started.capacity_ = capacity > 0 ? static_cast<std::uint64_t>(capacity) : 0;
  return run;
}

// The command's standard input, opened anew, when it still is the pipe of its printout (looked
// at before it is opened: nothing else is ever opened).
void CommandRun::TakeReaderFromCommand() {
  const std::string own_input = "/proc/" + std::to_string(child_->pid()) + "/fd/0";
  struct stat pipe {}, input {};
  if (::fstat(child_->input(), &pipe) != 0 || ::stat(own_input.c_str(), &input) != 0 || !SameFile(pipe, input))
    return;
  UniqueDescriptor reader(::open(own_input.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (reader && ::fstat(reader.get(), &opened) == 0 && SameFile(pipe, opened)) reader_ = std::move(reader);
}

std::string CommandRun::Outcome() const {
  if (child_->reaped_elsewhere()) return "how it ended is not known: it was reaped elsewhere";
  const int status = child_->status();
  const bool succeeded = child_->Succeeded();
  if (succeeded && input_broken_) return std::string(kStoppedReading);
  if (succeeded && unread_ > 0) return "the command read " + ReadOfSent(sent_ - std::min(unread_, sent_), sent_);
  if (succeeded) return "";
  if (!child_->errors().empty()) return child_->errors();
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "ended by signal " + std::to_string(WTERMSIG(status));
}

class CommandPrinter : public PrinterPort {
 public:
  CommandPrinter(std::string command, const CommandPrinterOptions& options)
      : command_(std::move(command)), options_(options) {
    std::signal(SIGPIPE, SIG_IGN);  // a command that stops reading is a printer fault, not our end
  }

  void BeginPrintout(std::string_view subject) override {
    if (printout_.open()) EndPrintout(true);
    CountEndedRuns();
    printout_.Begin();
    blocks_.Begin();
    title_ = Cp437ToUtf8(subject);
  }

  int Send(std::string_view bytes) override {
    if (!printout_.open()) BeginPrintout({});
    printout_.Use();
    if (run_ && broken_) return kFailPrinterFault;  // the printer stays off for this printout
    std::string data = held_ + (options_.raw_cp437 ? std::string(bytes) : Cp437ToUtf8(bytes));
    held_.clear();
    // The line end after the last form feed would cost the command a blank sheet.
    if (data.ends_with("\f\r\n")) {
      held_ = "\r\n";
      data.resize(data.size() - held_.size());
    }
    if (!run_) {
      PrinterFault fault;
      run_ = CommandRun::Start(command_, title_, fault);
      if (!run_) return printout_.Fail(fault);  // tried again with the next step
    }
    if (const PrinterFault fault = blocks_.Add(data, Writer())) {
      broken_ = true;
      return printout_.Fail(fault);
    }
    return 0;
  }

  int EndPrintout(bool complete) override { return Finish(complete, true); }
  void GiveUpPrintout() override;
  std::vector<std::string> Summary() override;

 private:
  PrintoutBlocks::Writer Writer() {
    return [this](std::string_view bytes, std::size_t& written) {
      return run_->Write(bytes, options_.stall_limit, written);
    };
  }
  int Finish(bool complete, bool end_program_on_signal);
  void Count(CommandRun& run) {
    const std::string outcome = run.Outcome();
    if (outcome.empty()) {
      tally_.Delivered();
    } else {
      tally_.Failed(outcome);
    }
  }
  void CountEndedRuns() {
    for (auto run = finishing_.begin(); run != finishing_.end();) {
      if (!(*run)->Ended()) {
        ++run;
        continue;
      }
      Count(**run);
      run = finishing_.erase(run);
    }
  }

  std::string command_;
  CommandPrinterOptions options_;
  OpenPrintout printout_;
  PrintoutBlocks blocks_;
  std::string title_;
  std::unique_ptr<CommandRun> run_;  // the open printout's run, once it has bytes
  bool broken_ = false;              // its input failed: every later step fails
  std::string held_;                 // sent only when more follows
  std::list<std::unique_ptr<CommandRun>> finishing_;  // complete printouts not yet ended
  PrintoutTally tally_;
};

int CommandPrinter::Finish(bool complete, bool end_program_on_signal) {
  if (!printout_.open()) return 0;
  // The last block goes while the printout is open: a stop signal meanwhile leaves it to be
  // ended as cut short.
  int failure = 0;
  if (complete && run_ && !broken_) {
    if (const PrinterFault fault = blocks_.Flush(Writer())) {
      broken_ = true;
      failure = printout_.Fail(fault);
    }
  }
  printout_.Close();
  held_.clear();
  blocks_.Drop();
  const bool reported = std::exchange(broken_, false) && failure == 0;
  std::unique_ptr<CommandRun> run = std::move(run_);
  // Without a run nothing was sent, or the command did not start: that fault is the outcome.
  if (!run) {
    if (printout_.used()) tally_.Settle(printout_.failure(), complete);
    return 0;
  }
  if (!complete) {
    run->Stop();
    tally_.Settle(printout_.failure(), false);
    return 0;
  }
  run->EndInput();
  // Kept among the finishing runs while it is waited for, so a stop signal leaves it counted.
  finishing_.push_back(std::move(run));
  CommandRun& waited = *finishing_.back();
  if (!waited.WaitForEnd(options_.finish_wait, end_program_on_signal)) return failure;
  const bool failed = !waited.Outcome().empty();
  Count(waited);
  finishing_.pop_back();
  if (failure != 0) return failure;
  return failed && !reported ? kFailPrinterFault : 0;
}

// Nothing of a printout given up is printed: its command is ended, not left to print a part.
void CommandPrinter::GiveUpPrintout() {
  if (!printout_.Close()) return;
  held_.clear();
  blocks_.Drop();
  broken_ = false;
  if (run_) run_->Stop();
  run_.reset();
  if (printout_.used()) tally_.GivenUp(printout_.failure().reason);
}

// The program ends: each command still at work gets the rest of the exit wait (none after a stop
// signal), and is ended after it, so that none outlives the program.
std::vector<std::string> CommandPrinter::Summary() {
  Finish(PendingStopSignal() == 0, false);
  const auto deadline = SteadyClock::now() + options_.exit_wait;
  for (const std::unique_ptr<CommandRun>& run : finishing_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (run->WaitForEnd(std::max(left, std::chrono::milliseconds(0)), false)) {
      Count(*run);
      continue;
    }
    run->Stop();
    tally_.Failed(PendingStopSignal() != 0 ? kCutShort : "still running at the program's end, so it was stopped");
  }
  finishing_.clear();
  if (tally_.Empty()) return {};
  return {tally_.Note("sent to " + ShellWord(command_))};
}

}  // namespace

std::unique_ptr<PrinterPort> MakeCommandPrinter(std::string command,
                                                const CommandPrinterOptions& options) {
  return std::make_unique<CommandPrinter>(std::move(command), options);
}

}  // namespace keldora
