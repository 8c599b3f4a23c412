// A stop signal in any state the program waits or works in ends it at once, by that signal,
// with the terminal as the user had it: a table of states by signals, in tmux. Ctrl-C comes
// from the terminal as the key; SIGTERM, SIGHUP and SIGQUIT are sent to the program.
//
// Reading a slow document is no state of its own: a FIFO or a device is refused at once, and
// every read of a regular file notices a stop. Reading while printing is the long-document
// state below; a read that a signal breaks off is tested with the file device's faults
// (console/file_faults_test.cpp).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/unique_descriptor.h"
#include "terminal_fixture.h"

namespace keldora::testing {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// A stop takes at most half a second; the rest is room for tmux and a loaded machine. Waiting
// for a printer command (3 s) or for the commands at the end (5 s) would not fit.
constexpr auto kEndLimit = 2s;

std::uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// Bytes waiting in a FIFO, or in a pipe reached through /proc/PID/fd/N; -1 when there is none.
long QueuedBytes(const std::filesystem::path& pipe) {
  const UniqueDescriptor reader(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  int queued = 0;
  if (!reader || ::ioctl(reader.get(), FIONREAD, &queued) != 0) return -1;
  return queued;
}

// Waits until the pipe holds at least `least` bytes and takes no more: whoever writes to it
// waits on its reader.
bool Stalls(const std::filesystem::path& pipe, long least) {
  const auto deadline = SteadyClock::now() + 10s;
  for (long before = -1; SteadyClock::now() < deadline; std::this_thread::sleep_for(100ms)) {
    const long now = QueuedBytes(pipe);
    if (now >= least && now == before) return true;
    before = now;
  }
  return false;
}

// Running, not a zombie waiting to be reaped.
bool Alive(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t name_end = content.rfind(')');
  return name_end != std::string::npos && content.size() > name_end + 2 && content[name_end + 2] != 'Z';
}

// One state's folder, and what the test started or keeps open beside the program.
struct Scene {
  TempFolder temp;
  std::filesystem::path folder = std::filesystem::canonical(temp.path());
  std::vector<std::string> environment;
  UniqueDescriptor fifo_reader;  // holds the printer FIFO open and never reads it

  std::filesystem::path Printout() const { return folder / "printout"; }
  // The printer command's process, which is also its process group; 0 before it has started.
  int CommandPid() const {
    std::ifstream in(folder / "pid");
    int pid = 0;
    return in >> pid ? pid : 0;
  }
  void PrintTo(const std::string& printer) {
    environment = {"KELDORA_PRINTER=" + ShellQuoted(printer), "KELDORA_PRINTER_CHARSET=cp437"};
  }
  void LongDocument() const {
    temp.WriteLines("ECONOMIC.TXT", std::vector<std::string>(4000, std::string(70, 'x')));
  }
};

struct State {
  const char* name;
  void (*prepare)(Scene&);
  void (*reach)(Scene&, TmuxSession&);  // keys, until the program is in the state
  void (*check)(const Scene&);          // after the end; may be null
};

void PrintTo(const State& state, std::ostream* out) { *out << state.name; }

void AtTheMenu(Scene&, TmuxSession& terminal) { ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug(); }

void InTheViewer(Scene& scene, TmuxSession& terminal) {
  AtTheMenu(scene, terminal);
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("ECONOMIC CONSIDERATIONS")) << terminal.Debug();
}

// The viewer reads its 198 lines and stops; printing goes on through the sparse gigabyte.
void GigabyteDocument(const Scene& scene) {
  scene.temp.WriteLines("ECONOMIC.TXT", std::vector<std::string>(200, "a line"));
  std::filesystem::resize_file(scene.folder / "ECONOMIC.TXT", std::uintmax_t{1} << 30);  // sparse
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  return {std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()};
}

void PrintingTheDocument(Scene& scene, TmuxSession& terminal) {
  InTheViewer(scene, terminal);
  terminal.SendKeys({"p"});
}

// A printer command that ignores hang-ups, given a short printout: it takes it all and runs
// on, and the end of the printout waits for it for a while.
void WaitingForTheCommand(Scene& scene, TmuxSession& terminal) {
  AtTheMenu(scene, terminal);
  terminal.SendKeys({"e", "Space"});
  ASSERT_TRUE(terminal.WaitFor("Touch <P> to Print")) << terminal.Debug();
  terminal.SendKeys({"p"});
  ASSERT_TRUE(WaitUntil([&] { return scene.CommandPid() > 0; }, 5s)) << terminal.Debug();
  ASSERT_TRUE(Stalls("/proc/" + std::to_string(scene.CommandPid()) + "/fd/0", 1)) << "the printout reached it";
  ASSERT_FALSE(terminal.WaitFor("Estimating Weights", 0ms)) << "still waiting for the command\n" << terminal.Debug();
}

void CommandGroupEnded(const Scene& scene) {
  EXPECT_TRUE(WaitUntil([&] { return RunningInGroup(scene.CommandPid()).empty(); }, 2s))
      << "the command and what it started are ended with the program";
}

const State kStates[] = {
    {"MainMenu", [](Scene&) {}, AtTheMenu, nullptr},
    {"Viewer", [](Scene& scene) { scene.temp.CopyFromRunFolder("ECONOMIC.TXT"); }, InTheViewer, nullptr},
    {"WindowTooSmall", [](Scene&) {},
     [](Scene& scene, TmuxSession& terminal) {
       AtTheMenu(scene, terminal);
       terminal.Resize(60, 20);
       ASSERT_TRUE(terminal.WaitFor("Keldora needs a window")) << terminal.Debug();
     },
     nullptr},
    {"PrintingALongDocument",
     [](Scene& scene) {
       GigabyteDocument(scene);
       scene.PrintTo(scene.Printout().string());
     },
     [](Scene& scene, TmuxSession& terminal) {
       PrintingTheDocument(scene, terminal);
       ASSERT_TRUE(WaitUntil([&] { return SizeOf(scene.Printout()) > (1u << 20); }, 10s))
           << "printing did not start\n" << terminal.Debug();
     },
     [](const Scene& scene) {
       EXPECT_LT(SizeOf(scene.Printout()), std::uintmax_t{1} << 30) << "the printout went on to its end";
     }},
    // A printout cut short leaves no PDF file, whole or in part.
    {"PrintingALongDocumentAsPdf",
     [](Scene& scene) {
       GigabyteDocument(scene);
       std::filesystem::create_directory(scene.folder / "prints");
       scene.PrintTo((scene.folder / "prints").string());
     },
     [](Scene& scene, TmuxSession& terminal) {
       PrintingTheDocument(scene, terminal);
       ASSERT_TRUE(WaitUntil([&] { return !FilesIn(scene.folder / "prints").empty(); }, 10s))
           << "printing did not start\n" << terminal.Debug();
     },
     [](const Scene& scene) {
       const std::vector<std::filesystem::path> left = FilesIn(scene.folder / "prints");
       EXPECT_TRUE(left.empty()) << left.front();
     }},
    {"FifoWhoseReaderStopped",
     [](Scene& scene) {
       scene.LongDocument();
       const std::filesystem::path fifo = scene.folder / "printer";
       ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
       scene.fifo_reader.reset(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
       scene.PrintTo(fifo.string());
     },
     [](Scene& scene, TmuxSession& terminal) {
       PrintingTheDocument(scene, terminal);
       ASSERT_TRUE(Stalls(scene.folder / "printer", 4096)) << terminal.Debug();
     },
     nullptr},
    {"CommandThatReadsNothing",
     [](Scene& scene) {
       scene.LongDocument();
       scene.PrintTo("|echo $$ > pid; exec sleep 100");
     },
     [](Scene& scene, TmuxSession& terminal) {
       PrintingTheDocument(scene, terminal);
       ASSERT_TRUE(WaitUntil([&] { return scene.CommandPid() > 0; }, 5s)) << terminal.Debug();
       ASSERT_TRUE(Stalls("/proc/" + std::to_string(scene.CommandPid()) + "/fd/0", 4096)) << terminal.Debug();
     },
     [](const Scene& scene) {
       EXPECT_TRUE(WaitUntil([&] { return !Alive(scene.CommandPid()); }, 2s))
           << "the command of the printout cut short is stopped";
     }},
    // Killed after its grace: nothing of it is left once the program has ended.
    {"CommandThatIgnoresStopSignals",
     [](Scene& scene) {
       scene.LongDocument();
       scene.PrintTo("|echo $$ > pid; trap '' TERM HUP INT QUIT PIPE; sleep 100; sleep 100");
     },
     [](Scene& scene, TmuxSession& terminal) {
       PrintingTheDocument(scene, terminal);
       ASSERT_TRUE(WaitUntil([&] { return scene.CommandPid() > 0; }, 5s)) << terminal.Debug();
       ASSERT_TRUE(Stalls("/proc/" + std::to_string(scene.CommandPid()) + "/fd/0", 4096)) << terminal.Debug();
     },
     [](const Scene& scene) {
       EXPECT_TRUE(WaitUntil([&] { return RunningInGroup(scene.CommandPid()).empty(); }, 2s))
           << "the command of the printout cut short and what it started are ended";
     }},
    // A command that has all of its printout dies with the program too, whatever it ignores.
    {"WaitingForACommandThatIgnoresStopSignals",
     [](Scene& scene) { scene.PrintTo("|echo $$ > pid; trap '' TERM HUP INT QUIT PIPE; sleep 100; sleep 100"); },
     WaitingForTheCommand, CommandGroupEnded},
    // The end of the run does not wait for a command left finishing either.
    {"MenuWhileACommandThatIgnoresStopSignalsFinishes",
     [](Scene& scene) { scene.PrintTo("|echo $$ > pid; trap '' TERM HUP INT QUIT PIPE; sleep 100; sleep 100"); },
     [](Scene& scene, TmuxSession& terminal) {
       WaitingForTheCommand(scene, terminal);
       if (::testing::Test::HasFatalFailure()) return;
       ASSERT_TRUE(terminal.WaitFor("Estimating Weights", 10s)) << terminal.Debug();
       ASSERT_TRUE(Alive(scene.CommandPid()));
     },
     CommandGroupEnded},
};

class StopSignals : public ::testing::TestWithParam<std::tuple<State, int>> {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  void TearDown() override {
    if (const int command = scene_.CommandPid()) ::kill(-command, SIGKILL);
  }
  Scene scene_;
};

TEST_P(StopSignals, EndTheProgramAtOnceByThatSignalWithTheTerminalRestored) {
  const auto& [state, signal] = GetParam();
  state.prepare(scene_);
  if (HasFatalFailure()) return;
  TmuxSession terminal(scene_.folder, std::string(KELDORA_REPORT_ENDING) + " " + KELDORA_BINARY, scene_.environment);
  state.reach(scene_, terminal);
  if (HasFatalFailure()) return;
  const std::string program = RunCommand("pgrep -P " + std::to_string(terminal.ProgramPid()));
  ASSERT_FALSE(program.empty()) << terminal.Debug();

  const auto sent = SteadyClock::now();
  if (signal == SIGINT) {
    terminal.SendKeys({"C-c"});
  } else {
    ::kill(std::stoi(program), signal);
  }
  ASSERT_TRUE(terminal.WaitFor("report_ending: ", kEndLimit + 3s)) << terminal.Debug();
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - sent);
  RecordProperty("ended_after_ms", static_cast<int>(took.count()));
  EXPECT_LT(took, kEndLimit);
  EXPECT_TRUE(terminal.WaitFor("report_ending: signal " + std::to_string(signal), 0ms)) << terminal.Debug();

  ASSERT_TRUE(terminal.WaitFor("speed")) << terminal.Debug();
  const std::vector<std::string> words = Words(terminal.Capture());
  for (const char* mode : {"echo", "icanon"})
    EXPECT_NE(std::find(words.begin(), words.end(), mode), words.end()) << mode << "\n" << terminal.Debug();
  EXPECT_EQ(terminal.PaneFormat("#{cursor_flag}#{keypad_cursor_flag}#{keypad_flag}#{alternate_on}#{mouse_any_flag}"),
            "10000")
      << "cursor shown, keypad modes off, normal screen, no mouse";
  if (state.check != nullptr) state.check(scene_);
}

std::string SignalName(int signal) {
  if (signal >= SIGRTMIN && signal <= SIGRTMAX) return "RTMIN_" + std::to_string(signal - SIGRTMIN);
  const char* name = ::sigabbrev_np(signal);
  return name != nullptr ? name : std::to_string(signal);
}

std::string CellName(const ::testing::TestParamInfo<std::tuple<State, int>>& cell) {
  return std::string(std::get<0>(cell.param).name) + "_" + SignalName(std::get<1>(cell.param));
}

INSTANTIATE_TEST_SUITE_P(States, StopSignals,
                         ::testing::Combine(::testing::ValuesIn(kStates), ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT)),
                         CellName);

// Every other signal whose default ends a process does so as well, having put the terminal
// back: at the menu, and one of them while a printout is under way.
std::vector<std::tuple<State, int>> OtherEndingSignals() {
  std::vector<std::tuple<State, int>> cells;
  for (const int signal : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSYS, SIGTRAP,
                           SIGSTKFLT, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX})
    cells.emplace_back(kStates[0], signal);
  cells.emplace_back(kStates[3], SIGUSR1);
  return cells;
}

INSTANTIATE_TEST_SUITE_P(OtherSignals, StopSignals, ::testing::ValuesIn(OtherEndingSignals()), CellName);

}  // namespace
}  // namespace keldora::testing
