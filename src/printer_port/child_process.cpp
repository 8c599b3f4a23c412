#include "printer_port/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "base/printer_wait.h"
#include "base/stop_signal.h"

extern char** environ;

namespace keldora {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How long a child that is stopped has to end on SIGTERM before it is killed.
constexpr std::chrono::milliseconds kStopGrace{200};

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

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

// A parent may have left SIGCHLD ignored; the system then reaps our children itself and how
// they ended is lost.
void LetChildrenBeReaped() {
  struct sigaction current {};
  if (::sigaction(SIGCHLD, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) std::signal(SIGCHLD, SIG_DFL);
}

int Spawn(pid_t& pid, ChildStart start, int input, int errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (start.output < 0) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, start.output, STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  std::vector<char*> argument_pointers = Pointers(start.arguments);
  std::vector<char*> variable_pointers = Pointers(start.environment);
  const int error = posix_spawn(&pid, start.path.c_str(), &actions, &attributes, argument_pointers.data(),
                                variable_pointers.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

std::vector<std::string> OwnEnvironment() {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) variables.emplace_back(*entry);
  return variables;
}

std::unique_ptr<ChildProcess> ChildProcess::Start(const ChildStart& start, int& error) {
  LetChildrenBeReaped();
  Pipe input, errors;
  error = OpenPipe(input);
  if (error == 0) error = OpenPipe(errors);
  if (error != 0) return nullptr;
  pid_t pid = -1;
  error = Spawn(pid, start, input.read.get(), errors.write.get());
  if (error != 0) return nullptr;
  errors.write.reset();
  if (!start.keep_input_read_end) input.read.reset();
  auto child = std::unique_ptr<ChildProcess>(
      new ChildProcess(pid, std::move(input.write), std::move(input.read), std::move(errors.read)));
  if (!SetNonBlocking(child->input_.get()) || !SetNonBlocking(child->errors_.descriptor())) {
    error = errno;
    return nullptr;  // and the child is ended with it
  }
  return child;
}

ChildProcess::ChildProcess(pid_t pid, UniqueDescriptor input, UniqueDescriptor input_read_end,
                           UniqueDescriptor errors)
    : pid_(pid),
      pidfd_(OpenPidDescriptor(pid)),
      input_(std::move(input)),
      input_read_end_(std::move(input_read_end)),
      errors_(std::move(errors)) {}

ChildProcess::~ChildProcess() { Stop(); }

PrinterFault ChildProcess::Write(std::string_view bytes, std::chrono::milliseconds stall_limit,
                                 std::size_t& written) {
  return WriteToPrinter(input_.get(), bytes, stall_limit, written, &errors_);
}

bool ChildProcess::Reap() { return Collect(WNOHANG); }

bool ChildProcess::Collect(int options) {
  if (ended_) return true;
  int status = 0;
  pid_t reaped = -1;
  do {
    reaped = ::waitpid(pid_, &status, options);
  } while (reaped < 0 && errno == EINTR);
  if (reaped == pid_) {
    status_ = status;
  } else if (reaped < 0 && errno == ECHILD) {
    reaped_elsewhere_ = true;
  } else {
    return false;
  }
  ended_ = true;
  errors_.Drain();  // what it wrote before it ended
  if (on_end_) on_end_();
  return true;
}

bool ChildProcess::WaitForEnd(std::chrono::milliseconds limit, bool end_program_on_signal) {
  const auto deadline = SteadyClock::now() + limit;
  while (!Reap()) {
    if (end_program_on_signal) EndIfStopSignalled();
    if (PendingStopSignal() != 0 || SteadyClock::now() >= deadline) return false;
    WhilePrinterWaits();
    std::array<pollfd, 2> watched{{{pidfd_.get(), POLLIN, 0}, {errors_.descriptor(), POLLIN, 0}}};
    ::poll(watched.data(), watched.size(), PollTimeoutUntil(deadline));  // EINTR: looked at next
    if (watched[1].revents != 0) errors_.Drain();
  }
  return true;
}

void ChildProcess::AwaitExit(std::chrono::milliseconds limit) const {
  pollfd watched{pidfd_.get(), POLLIN, 0};
  ::poll(&watched, pidfd_ ? 1 : 0, static_cast<int>(limit.count()));
}

void ChildProcess::Stop() {
  CloseInput();
  if (Reap()) return;
  ::kill(-pid_, SIGTERM);
  AwaitExit(kStopGrace);
  ::kill(-pid_, SIGKILL);
  AwaitExit(kStopGrace);
  Collect(0);  // it cannot outlive SIGKILL; without a pidfd it is waited for here
}

bool ChildProcess::Succeeded() const {
  return ended_ && !reaped_elsewhere_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}

}  // namespace keldora
