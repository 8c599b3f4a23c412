// The programs a destination runs, a printer command and the PDF helper: started, fed, waited
// for and ended by one piece.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/unique_descriptor.h"
#include "printer_port/io.h"

namespace keldora {

// The program's own environment, for a child that needs nothing else.
std::vector<std::string> OwnEnvironment();

struct ChildStart {
  std::string path;
  std::vector<std::string> arguments;  // the first is its name
  std::vector<std::string> environment;
  int output = -1;  // its standard output, which stays the caller's; /dev/null when -1
  // Whether a read end of its standard input is kept for TakeInputReadEnd.
  bool keep_input_read_end = false;
};

// One run of a child. Its standard input is a pipe the child is fed through, its standard error
// a pipe whose first line is kept (FirstLine), and no other descriptor of ours reaches it. It
// runs in a process group of its own with every signal at its default, so the terminal's signals
// stay the program's to act on and ending it ends all it started.
class ChildProcess {
 public:
  // Null, and the error, when it cannot be started.
  static std::unique_ptr<ChildProcess> Start(const ChildStart& start, int& error);
  // One still running is ended (Stop): no way out of the program leaves a child behind.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The write end of its standard input; -1 once closed.
  int input() const { return input_.get(); }
  // The read end of its standard input, when kept, for the caller to see what was left unread.
  // Held by nobody, a child that stops reading fails our writes at once.
  UniqueDescriptor TakeInputReadEnd() { return std::move(input_read_end_); }
  // Called once, when it is reaped, before anything else learns that it ended.
  void OnEnd(std::function<void()> on_end) { on_end_ = std::move(on_end); }

  // Writes all bytes to its input (WriteToPrinter), draining its errors meanwhile.
  PrinterFault Write(std::string_view bytes, std::chrono::milliseconds stall_limit, std::size_t& written);
  void CloseInput() { input_.reset(); }

  // Whether it has ended, reaping it without waiting.
  bool Reap();
  // Waits at most `limit` for its end; true when it has ended. A stop signal ends the program
  // when `end_program_on_signal`, and otherwise only the wait.
  bool WaitForEnd(std::chrono::milliseconds limit, bool end_program_on_signal);
  // Ends it and all it started: the group gets SIGTERM, then SIGKILL after a short grace, so
  // that nothing of it is left running even when it ignores signals; the leader is reaped only
  // after that, so that its number cannot have gone to another process meanwhile.
  void Stop();

  // Once ended: its wait status, and whether something else reaped it, so that how it ended
  // cannot be known (that is no success).
  int status() const { return status_; }
  bool reaped_elsewhere() const { return reaped_elsewhere_; }
  bool Succeeded() const;
  // The first line it wrote on its standard error.
  const std::string& errors() const { return errors_.text(); }

 private:
  ChildProcess(pid_t pid, UniqueDescriptor input, UniqueDescriptor input_read_end, UniqueDescriptor errors);
  // Reaps it, waiting for its end unless `options` is WNOHANG; true when it has ended.
  bool Collect(int options);
  // Sleeps until it has ended (without reaping it) or `limit` has passed.
  void AwaitExit(std::chrono::milliseconds limit) const;

  pid_t pid_;
  UniqueDescriptor pidfd_;  // readable once it has ended; empty where the system has none
  UniqueDescriptor input_;
  UniqueDescriptor input_read_end_;
  FirstLine errors_;
  std::function<void()> on_end_;
  bool ended_ = false;
  bool reaped_elsewhere_ = false;
  int status_ = 0;
};

}  // namespace keldora
