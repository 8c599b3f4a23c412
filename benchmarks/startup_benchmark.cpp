// Start-up as a user feels it: from starting the program on a pseudo-terminal until its first
// byte arrives, side by side with less opening a document, and the peak memory of each once its
// first screen is drawn (the program on its main menu). Then keys: the same document open in
// each, a page down and up, or a line down and up, at a time; the time from a key to the last
// byte of the screen's answer, the bytes, the write() calls it took (the kernel's count, from
// /proc/PID/io) and the processor time (from /proc/PID/schedstat).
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

long g_bytes_read = 0;

// Reads what is there; false once the program has closed its side.
bool Drain(int leader) {
  char buffer[4096];
  const ssize_t got = ::read(leader, buffer, sizeof buffer);
  if (got > 0) g_bytes_read += got;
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

// Reads until nothing has come for `quiet_ms`; the time of the last byte, or of the call when
// nothing came. False once the program has closed its side.
bool DrainUntilQuiet(int leader, int quiet_ms, SteadyClock::time_point& last) {
  pollfd watched{leader, POLLIN, 0};
  last = SteadyClock::now();
  while (::poll(&watched, 1, quiet_ms) > 0) {
    if (!Drain(leader)) return false;
    last = SteadyClock::now();
  }
  return true;
}

long WritesSoFar(pid_t child) {
  const std::string path = "/proc/" + std::to_string(child) + "/io";
  std::FILE* io = std::fopen(path.c_str(), "r");
  if (io == nullptr) return -1;
  char line[128];
  long writes = -1;
  while (std::fgets(line, sizeof line, io) != nullptr)
    if (std::sscanf(line, "syscw: %ld", &writes) == 1) break;
  std::fclose(io);
  return writes;
}

// Nanoseconds the process has run on a processor, -1 when unknown.
long long RunTimeSoFar(pid_t child) {
  const std::string path = "/proc/" + std::to_string(child) + "/schedstat";
  std::FILE* stat = std::fopen(path.c_str(), "r");
  if (stat == nullptr) return -1;
  long long ran = -1;
  if (std::fscanf(stat, "%lld", &ran) != 1) ran = -1;
  std::fclose(stat);
  return ran;
}

struct Viewer {
  Command command;
  std::vector<std::string> opening;  // the keys that open the document, each waited on
};

// The program opens the welding document from its joining menu; less opens it at once.
Viewer ViewerFor(const std::string& which) {
  if (which == "keldora") return {CommandFor(which), {"p", "a"}};
  return {CommandFor(which), {}};
}

constexpr int kQuietMilliseconds = 40;

void Keys(benchmark::State& state, const std::string& which, const std::vector<std::string>& keys) {
  ::setenv("TERM", "xterm-256color", 1);
  ::setenv("LESS", "", 1);
  const Viewer viewer = ViewerFor(which);
  std::string follower;
  const int leader = OpenTerminal(follower);
  if (leader < 0) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  const pid_t child = ::fork();
  if (child == 0) RunOnTerminal(follower, viewer.command);
  SteadyClock::time_point last;
  bool open = DrainUntilQuiet(leader, kSettledMilliseconds, last);
  for (const std::string& key : viewer.opening) {
    open = open && ::write(leader, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
           DrainUntilQuiet(leader, kSettledMilliseconds, last);
  }
  const long writes_before = WritesSoFar(child);
  const long bytes_before = g_bytes_read;
  const long long ran_before = RunTimeSoFar(child);
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string& key = keys[next++ % keys.size()];
    const auto sent = SteadyClock::now();
    open = open && ::write(leader, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
           DrainUntilQuiet(leader, kQuietMilliseconds, last);
    if (!open) {
      state.SkipWithError("the program ended");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(last - sent).count());
  }
  const long writes_after = WritesSoFar(child);
  const long long ran_after = RunTimeSoFar(child);
  if (ran_before >= 0 && ran_after >= 0)
    state.counters["cpu_us_per_key"] =
        static_cast<double>(ran_after - ran_before) / 1000.0 / static_cast<double>(state.iterations());
  state.counters["bytes_per_key"] =
      static_cast<double>(g_bytes_read - bytes_before) / static_cast<double>(state.iterations());
  if (writes_before >= 0 && writes_after >= 0)
    state.counters["writes_per_key"] =
        static_cast<double>(writes_after - writes_before) / static_cast<double>(state.iterations());
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(leader);
}

const std::vector<std::string> kPageKeys = {"\x1b[6~", "\x1b[6~", "\x1b[5~", "\x1b[5~"};
const std::vector<std::string> kLineKeys = {"\x1bOB", "\x1bOB", "\x1bOA", "\x1bOA"};
constexpr int kKeys = 200;
BENCHMARK_CAPTURE(Keys, keldora_pages, std::string("keldora"), kPageKeys)
    ->UseManualTime()->Iterations(kKeys)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keys, less_pages, std::string("less"), kPageKeys)
    ->UseManualTime()->Iterations(kKeys)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keys, keldora_lines, std::string("keldora"), kLineKeys)
    ->UseManualTime()->Iterations(kKeys)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keys, less_lines, std::string("less"), kLineKeys)
    ->UseManualTime()->Iterations(kKeys)->Unit(benchmark::kMillisecond);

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
