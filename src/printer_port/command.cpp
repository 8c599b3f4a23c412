#include "printer_port/command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cp437.h"
#include "base/failure.h"
#include "base/shell_word.h"
#include "base/stop_signal.h"
#include "base/unique_descriptor.h"
#include "printer_port/io.h"
#include "printer_port/notes.h"

extern char** environ;

namespace keldora {
namespace {

using SteadyClock = std::chrono::steady_clock;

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
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!std::string_view(*entry).starts_with(prefix)) variables.emplace_back(*entry);
  variables.push_back(std::string(prefix) + title);
  return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The child gets the printout on its standard input, nothing to draw on the screen with, a pipe
// for its errors, and no other descriptor of ours; it runs in a process group of its own, so that
// a printout cut short can stop all of it, with every signal at its default.
class SpawnSetup {
 public:
  SpawnSetup(int input, int errors) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_adddup2(&actions_, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, errors, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    posix_spawnattr_init(&attributes_);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setpgroup(&attributes_, 0);
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // 0, or the error.
  int Spawn(pid_t& pid, std::string command, std::vector<std::string> environment) {
    std::string shell = "sh", option = "-c";
    std::array<char*, 4> arguments{shell.data(), option.data(), command.data(), nullptr};
    std::vector<char*> variables = Pointers(environment);
    return posix_spawn(&pid, "/bin/sh", &actions_, &attributes_, arguments.data(), variables.data());
  }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// One run of the command, from its start until it has ended and been reaped.
class CommandRun {
 public:
  static std::unique_ptr<CommandRun> Start(const std::string& command, const std::string& title,
                                           PrinterFault& fault);
  CommandRun(const CommandRun&) = delete;
  CommandRun& operator=(const CommandRun&) = delete;

  PrinterFault Write(std::string_view bytes, std::chrono::milliseconds stall_limit) {
    PrinterFault fault = WriteToPrinter(input_.get(), bytes, stall_limit, &errors_);
    if (fault) input_broken_ = true;
    return fault;
  }
  void CloseInput() { input_.reset(); }
  // Waits at most `limit` for the command to end; true when it has. A stop signal ends the
  // program when `end_program_on_signal`, otherwise only the wait.
  bool WaitForEnd(std::chrono::milliseconds limit, bool end_program_on_signal);
  bool Ended() { return Reap(); }
  // The printout was cut short: stop the command and whatever it started, without waiting.
  void Stop() {
    CloseInput();
    if (!Reap()) ::kill(-pid_, SIGTERM);
  }
  // Once ended: "" when it took all of its printout and succeeded, otherwise why not.
  std::string Outcome() const;

 private:
  CommandRun(pid_t pid, UniqueDescriptor input, UniqueDescriptor errors)
      : pid_(pid), pidfd_(OpenPidDescriptor(pid)), input_(std::move(input)), errors_(std::move(errors)) {}
  bool Reap();

  pid_t pid_;
  UniqueDescriptor pidfd_;  // readable once the command has ended; empty where the system has none
  UniqueDescriptor input_;  // the write end of the command's standard input
  FirstLine errors_;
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
  error = SpawnSetup(input.read.get(), errors.write.get()).Spawn(pid, command, CommandEnvironment(title));
  input.read.reset();
  errors.write.reset();
  if (error == 0 && !(SetNonBlocking(input.write.get()) && SetNonBlocking(errors.read.get()))) error = errno;
  if (error != 0) {
    fault = {kFailPrinterFault, "cannot run it: " + FaultFromError(error).reason};
    return nullptr;
  }
  return std::unique_ptr<CommandRun>(new CommandRun(pid, std::move(input.write), std::move(errors.read)));
}

bool CommandRun::Reap() {
  if (ended_) return true;
  int status = 0;
  const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
  if (reaped == pid_ || (reaped < 0 && errno == ECHILD)) {
    ended_ = true;
    status_ = reaped == pid_ ? status : 0;
    errors_.Drain();  // what it wrote before it ended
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
  if (succeeded) return input_broken_ ? "it stopped reading the printout" : "";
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
  run->CloseInput();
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
