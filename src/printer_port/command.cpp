#include "printer_port/command.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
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
#include "printer_port/child_process.h"
#include "printer_port/io.h"
#include "printer_port/notes.h"

extern char** environ;

namespace keldora {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How long a command that is stopped has to end on SIGTERM before it is killed.
constexpr std::chrono::milliseconds kStopGrace{200};

// A descriptor that becomes readable when the process ends (the C library's own wrapper lacks
// C++ linkage in some versions); none where the system has no such descriptors.
UniqueDescriptor OpenPidDescriptor(pid_t pid) {
  return UniqueDescriptor(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
}

struct Pipe {
  UniqueDescriptor read, write;
};

// A pipe whose ends close on exec; 0, or the error.
int OpenPipe(Pipe& pipe) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return errno;
  pipe.read.reset(ends[0]);
  pipe.write.reset(ends[1]);
  return 0;
}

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

  PrinterFault Write(std::string_view bytes, std::chrono::milliseconds stall_limit) {
    if (sent_ + bytes.size() > capacity_) reader_.reset();
    PrinterFault fault = WriteToPrinter(input_.get(), bytes, stall_limit, &errors_);
    if (fault) input_broken_ = true;
    sent_ += bytes.size();
    return fault;
  }
  // The whole printout is written: the command reads to its end.
  void EndInput() {
    if (!reader_ && input_) TakeReaderFromCommand();
    CloseInput();
  }
  void CloseInput() { input_.reset(); }
  // Waits at most `limit` for the command to end; true when it has. A stop signal ends the
  // program when `end_program_on_signal`, otherwise only the wait.
  bool WaitForEnd(std::chrono::milliseconds limit, bool end_program_on_signal);
  bool Ended() { return Reap(); }
  // The printout was cut short: stop the command and whatever it started. Its process group
  // gets SIGTERM, and SIGKILL after a short grace, so none of it is left running; the group's
  // leader is reaped only after that, so that its number cannot have gone to another process.
  void Stop() {
    CloseInput();
    if (Reap()) return;
    ::kill(-pid_, SIGTERM);
    AwaitExit(kStopGrace);
    ::kill(-pid_, SIGKILL);
    AwaitExit(kStopGrace);
    Reap();
  }
  // Once ended: "" when it took all of its printout and succeeded, otherwise why not.
  std::string Outcome() const;

 private:
  CommandRun(pid_t pid, UniqueDescriptor input, UniqueDescriptor errors)
      : pid_(pid), pidfd_(OpenPidDescriptor(pid)), input_(std::move(input)), errors_(std::move(errors)) {}
  bool Reap();
  // Sleeps until the command has ended (without reaping it) or `limit` has passed.
  void AwaitExit(std::chrono::milliseconds limit) {
    pollfd watched{pidfd_.get(), POLLIN, 0};
    ::poll(&watched, pidfd_ ? 1 : 0, static_cast<int>(limit.count()));
  }
  void TakeReaderFromCommand();

  pid_t pid_;
  UniqueDescriptor pidfd_;  // readable once the command has ended; empty where the system has none
  UniqueDescriptor input_;  // the write end of the command's standard input
  FirstLine errors_;
  UniqueDescriptor reader_;  // a reading end of the command's standard input, or none
  std::uint64_t capacity_ = 0;  // of the pipe
  std::uint64_t sent_ = 0;
  std::uint64_t unread_ = 0;  // left in the pipe when the command ended
  bool input_broken_ = false;
  bool ended_ = false;
  int status_ = 0;
};

std::unique_ptr<CommandRun> CommandRun::Start(const std::string& command, const std::string& title,
                                              PrinterFault& fault) {
  Pipe input, errors;
  int error = OpenPipe(input);
  if (error == 0) error = OpenPipe(errors);
  if (error != 0) {
    fault = FaultFromError(error);
    return nullptr;
  }
  pid_t pid = -1;
  error = SpawnChild(pid, "/bin/sh", {"sh", "-c", command}, CommandEnvironment(title), input.read.get(), -1,
                     errors.write.get());
  errors.write.reset();
  if (error == 0 && !(SetNonBlocking(input.write.get()) && SetNonBlocking(errors.read.get()))) error = errno;
  if (error != 0) {
    fault = {kFailPrinterFault, "cannot run it: " + FaultFromError(error).reason};
    return nullptr;
  }
  const int capacity = ::fcntl(input.write.get(), F_GETPIPE_SZ);
  auto run = std::unique_ptr<CommandRun>(new CommandRun(pid, std::move(input.write), std::move(errors.read)));
  run->reader_ = std::move(input.read);
  run->capacity_ = capacity > 0 ? static_cast<std::uint64_t>(capacity) : 0;
  return run;
}

// The command's standard input, opened anew, when it still is the pipe of its printout (looked
// at before it is opened: nothing else is ever opened).
void CommandRun::TakeReaderFromCommand() {
  const std::string own_input = "/proc/" + std::to_string(pid_) + "/fd/0";
  struct stat pipe {}, input {};
  if (::fstat(input_.get(), &pipe) != 0 || ::stat(own_input.c_str(), &input) != 0 || !SameFile(pipe, input)) return;
  UniqueDescriptor reader(::open(own_input.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (reader && ::fstat(reader.get(), &opened) == 0 && SameFile(pipe, opened)) reader_ = std::move(reader);
}

bool CommandRun::Reap() {
  if (ended_) return true;
  if (ReapChild(pid_, status_)) {
    ended_ = true;
    errors_.Drain();  // what it wrote before it ended
    unread_ = UnreadBytes(reader_.get());
    reader_.reset();
  }
  return ended_;
}

bool CommandRun::WaitForEnd(std::chrono::milliseconds limit, bool end_program_on_signal) {
  const auto deadline = SteadyClock::now() + limit;
  while (!Reap()) {
    if (end_program_on_signal) EndIfStopSignalled();
    if (PendingStopSignal() != 0 || SteadyClock::now() >= deadline) return false;
    std::array<pollfd, 2> watched{{{pidfd_.get(), POLLIN, 0}, {errors_.descriptor(), POLLIN, 0}}};
    ::poll(watched.data(), watched.size(), PollTimeoutUntil(deadline));
    if (watched[1].revents != 0) errors_.Drain();
  }
  return true;
}

std::string CommandRun::Outcome() const {
  const bool succeeded = WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
  if (succeeded && input_broken_) return "it stopped reading the printout";
  if (succeeded && unread_ > 0) return "the command read " + ReadOfSent(sent_ - std::min(unread_, sent_), sent_);
  if (succeeded) return "";
  if (!errors_.text().empty()) return errors_.text();
  if (WIFEXITED(status_)) return "exit status " + std::to_string(WEXITSTATUS(status_));
  return "ended by signal " + std::to_string(WTERMSIG(status_));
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
    if (const PrinterFault fault = run_->Write(data, options_.stall_limit)) {
      broken_ = true;
      return printout_.Fail(fault);
    }
    return 0;
  }

  int EndPrintout(bool complete) override { return Finish(complete, true); }
  std::vector<std::string> Summary() override;

 private:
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
  std::string title_;
  std::unique_ptr<CommandRun> run_;  // the open printout's run, once it has bytes
  bool broken_ = false;              // its input failed: every later step fails
  std::string held_;                 // sent only when more follows
  std::list<std::unique_ptr<CommandRun>> finishing_;  // complete printouts not yet ended
  PrintoutTally tally_;
};

int CommandPrinter::Finish(bool complete, bool end_program_on_signal) {
  if (!printout_.Close()) return 0;
  held_.clear();
  const bool reported = std::exchange(broken_, false);
  std::unique_ptr<CommandRun> run = std::move(run_);
  // Without a run nothing was sent, or the command did not start: that fault is the outcome.
  if (!run) {
    if (printout_.used()) tally_.Settle(printout_.failure(), complete);
    return 0;
  }
  if (!complete) {
    run->Stop();
    tally_.Settle({}, false);
    return 0;
  }
  run->EndInput();
  // Kept among the finishing runs while it is waited for, so a stop signal leaves it counted.
  finishing_.push_back(std::move(run));
  CommandRun& waited = *finishing_.back();
  if (!waited.WaitForEnd(options_.finish_wait, end_program_on_signal)) return 0;
  const bool failed = !waited.Outcome().empty();
  Count(waited);
  finishing_.pop_back();
  return failed && !reported ? kFailPrinterFault : 0;
}

std::vector<std::string> CommandPrinter::Summary() {
  Finish(PendingStopSignal() == 0, false);
  const auto deadline = SteadyClock::now() + options_.exit_wait;
  for (const std::unique_ptr<CommandRun>& run : finishing_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (run->WaitForEnd(std::max(left, std::chrono::milliseconds(0)), false)) {
      Count(*run);
    } else {
      tally_.StillRunning();
    }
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
