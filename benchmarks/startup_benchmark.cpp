// Start-up as a user feels it: from starting the program on a pseudo-terminal until its first
// byte arrives, side by side with less opening a document, and the peak memory of each once its
// first screen is drawn (the program on its main menu).
//
//   build/benchmarks/startup_benchmark                  both, as Google Benchmark cases
//   build/benchmarks/startup_benchmark --once PROGRAM [ARGUMENT...]
//                                                       one start of any program, for timing the
//                                                       whole process from outside
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace keldora {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The first screen is taken as drawn once the program has written nothing for this long.
constexpr int kSettledMilliseconds = 150;
constexpr int kGiveUpMilliseconds = 10000;

struct Command {
  std::vector<std::string> words;
  std::string folder;  // to start in; empty for this one
};

struct Start {
  double first_byte_ms = -1;  // -1: nothing came
  long peak_kilobytes = 0;
};

// Opens a pseudo-terminal of 80 x 25; the controlling side, or -1.
int OpenTerminal(std::string& follower) {
  const int leader = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (leader < 0 || ::grantpt(leader) != 0 || ::unlockpt(leader) != 0) return -1;
  follower = ::ptsname(leader);
  const winsize size{25, 80, 0, 0};
  ::ioctl(leader, TIOCSWINSZ, &size);
  return leader;
}

[[noreturn]] void RunOnTerminal(const std::string& follower, const Command& command) {
  if (!command.folder.empty() && ::chdir(command.folder.c_str()) != 0) ::_exit(127);
  ::setsid();
  const int terminal = ::open(follower.c_str(), O_RDWR);
  if (terminal < 0) ::_exit(127);
  ::ioctl(terminal, TIOCSCTTY, 0);
  for (int descriptor = 0; descriptor < 3; ++descriptor) ::dup2(terminal, descriptor);
  if (terminal > 2) ::close(terminal);
  std::vector<char*> arguments;
  for (const std::string& argument : command.words) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  ::execvp(arguments[0], arguments.data());
  ::_exit(127);
}

// Reads what is there; false once the program has closed its side.
bool Drain(int leader) {
  char buffer[4096];
  const ssize_t got = ::read(leader, buffer, sizeof buffer);
  return got > 0 || (got < 0 && errno == EINTR);
}

Start StartOnce(const Command& command) {
  Start start;
  std::string follower;
  const int leader = OpenTerminal(follower);
  if (leader < 0) return start;
  const auto began = SteadyClock::now();
  const pid_t child = ::fork();
  if (child == 0) RunOnTerminal(follower, command);
  pollfd watched{leader, POLLIN, 0};
  bool open = child > 0;
  if (open && ::poll(&watched, 1, kGiveUpMilliseconds) > 0) {
    start.first_byte_ms =
        std::chrono::duration<double, std::milli>(SteadyClock::now() - began).count();
    while (open && ::poll(&watched, 1, kSettledMilliseconds) > 0) open = Drain(leader);
  }
  if (child > 0) {
    ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    start.peak_kilobytes = usage.ru_maxrss;
  }
  ::close(leader);
  return start;
}

// The program from its run folder, as the README starts it, and less on a bundled document.
Command CommandFor(const std::string& which) {
  if (which == "keldora") return {{KELDORA_BINARY}, KELDORA_RUN_DIR};
  return {{"less", KELDORA_DATA_DIR "/WELDING.TXT"}, ""};
}

void FirstByte(benchmark::State& state, const std::string& which) {
  ::setenv("TERM", "xterm-256color", 1);
  ::setenv("LESS", "", 1);
  const Command command = CommandFor(which);
  long peak = 0;
  for (auto _ : state) {
    const Start start = StartOnce(command);
    if (start.first_byte_ms < 0) {
      state.SkipWithError("no byte came");
      return;
    }
    state.SetIterationTime(start.first_byte_ms / 1000);
    peak = std::max(peak, start.peak_kilobytes);
  }
  state.counters["peak_kB"] = static_cast<double>(peak);
}

// A fixed count of starts: the time counted is only the wait for the first byte, so the library
// would otherwise run hundreds of them, each with its settling wait.
constexpr int kStarts = 40;
BENCHMARK_CAPTURE(FirstByte, keldora, std::string("keldora"))
    ->UseManualTime()->Iterations(kStarts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstByte, less, std::string("less"))
    ->UseManualTime()->Iterations(kStarts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldora

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--once") == 0) {
    const keldora::Start start = keldora::StartOnce({std::vector<std::string>(argv + 2, argv + argc), ""});
    std::printf("first byte after %.2f ms, peak memory %ld kB\n", start.first_byte_ms, start.peak_kilobytes);
    return start.first_byte_ms < 0 ? 1 : 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
