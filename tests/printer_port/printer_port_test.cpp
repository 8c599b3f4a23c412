#include "printer_port/destination.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/failure.h"
#include "base/shell_word.h"
#include "base/stop_signal.h"
#include "printer_port/command.h"
#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

using namespace std::chrono_literals;

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

const std::string kPage = "\xC9\xCD\xBB 25\xF8" "C\r\n\f\r\n";
const std::string kPageUtf8 = "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 25\xC2\xB0" "C\r\n\f\r\n";

// One printout, sent step by step; the first failure of a step or of its end, or 0.
int Print(PrinterPort& port, std::string_view subject, const std::vector<std::string>& steps) {
  port.BeginPrintout(subject);
  int failure = 0;
  for (const std::string& step : steps) {
    const int number = port.Send(step);
    if (failure == 0) failure = number;
  }
  const int end = port.EndPrintout(true);
  return failure != 0 ? failure : end;
}

// Ends a command that wrote its process number to the file, if it did.
void KillRecordedCommand(const std::filesystem::path& pid_file) {
  std::ifstream in(pid_file);
  pid_t command = 0;
  if (in >> command && command > 0) ::kill(command, SIGKILL);
}

PrinterSettings Named(const std::string& destination) { return {destination, false, true}; }

TEST(PrinterPort, FileIsAppendedToInUtf8OrRaw) {
  TempFolder folder;
  const auto path = folder.path() / "print.txt";
  folder.Write("print.txt", "before\n");
  auto utf8 = MakePrinterPort({path.string(), false});
  EXPECT_EQ(utf8->Send(kPage), 0);
  auto raw = MakePrinterPort({path.string(), true});
  EXPECT_EQ(raw->Send(kPage), 0);
  EXPECT_EQ(Contents(path), "before\n" + kPageUtf8 + kPage);
}

// The user may take the file away between printouts; the next one starts a new file.
TEST(PrinterPort, EachPrintoutOpensTheFileAfresh) {
  TempFolder folder;
  const auto path = folder.path() / "print.txt";
  const auto taken = folder.path() / "taken.txt";
  auto port = MakePrinterPort({path.string(), true});
  EXPECT_EQ(Print(*port, "one", {"first\r\n", "\f\r\n"}), 0);
  std::filesystem::rename(path, taken);
  EXPECT_EQ(Print(*port, "two", {"second\r\n\f\r\n"}), 0);
  EXPECT_EQ(Contents(taken), "first\r\n\f\r\n");
  EXPECT_EQ(Contents(path), "second\r\n\f\r\n");
}

TEST(PrinterPort, FullDiskIsOutOfPaperAndAMissingFolderAFault) {
  EXPECT_EQ(MakePrinterPort({"/dev/full", false})->Send("x\r\n"), kFailOutOfPaper);
  EXPECT_EQ(MakePrinterPort({"/nonexistent-folder/print.txt", false})->Send("x\r\n"), kFailPrinterFault);
}

TEST(PrinterPort, PipeWithoutAReaderIsAFaultNotAHang) {
  TempFolder folder;
  const auto fifo = folder.path() / "printer";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(MakePrinterPort({fifo.string(), false})->Send("x\r\n"), kFailPrinterFault);
}

// The default file is refused when a link stands in its place; a path the user names is followed.
TEST(PrinterPort, DefaultFileIsNotOpenedThroughALink) {
  TempFolder folder;
  folder.Write("target.txt", "");
  const auto link = folder.path() / "keldora-print.txt";
  std::filesystem::create_symlink(folder.path() / "target.txt", link);
  EXPECT_EQ(MakePrinterPort({link.string(), true})->Send("x\r\n"), kFailPrinterFault);
  EXPECT_EQ(Contents(folder.path() / "target.txt"), "");
  EXPECT_EQ(MakePrinterPort({link.string(), true, true})->Send("x\r\n"), 0);
  EXPECT_EQ(Contents(folder.path() / "target.txt"), "x\r\n");
  std::filesystem::create_directory(folder.path() / "folder");
  std::filesystem::create_symlink(folder.path() / "folder", folder.path() / "linked");
  EXPECT_EQ(MakePrinterPort({(folder.path() / "linked").string(), true})->Send("x\r\n"), kFailPrinterFault)
      << "a link to a folder is not taken for a PDF folder either";
}

// Each run stores what it got and its title in files of its own.
std::string Recorder(const std::filesystem::path& runs) {
  const std::string folder = "'" + runs.string() + "'";
  return "|n=$(ls " + folder + " | grep -c title); printf %s \"$KELDORA_PRINT_TITLE\" > " + folder +
         "/$n.title; cat > " + folder + "/$n.bytes";
}

TEST(PrinterPort, CommandRunsOncePerPrintoutWithAllPagesAndItsTitle) {
  TempFolder folder;
  const auto runs = folder.path() / "runs";
  std::filesystem::create_directory(runs);
  auto port = MakePrinterPort(Named(Recorder(runs)));
  EXPECT_EQ(Print(*port, "AISI 316", {"first\r\n", "\f\r\n", "second\r\n", "\f\r\n"}), 0);
  EXPECT_EQ(Print(*port, "25\xF8" "C", {kPage}), 0);
  EXPECT_EQ(Contents(runs / "0.title"), "AISI 316");
  EXPECT_EQ(Contents(runs / "0.bytes"), "first\r\n\f\r\nsecond\r\n\f") << "no line end after the last form feed";
  EXPECT_EQ(Contents(runs / "1.title"), "25\xC2\xB0" "C");
  EXPECT_EQ(Contents(runs / "1.bytes"), kPageUtf8.substr(0, kPageUtf8.size() - 2));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(runs), {}), 4);
}

TEST(PrinterPort, FailingOrVanishingCommandIsAFault) {
  auto failing = MakePrinterPort(Named("|exit 3"));
  EXPECT_EQ(Print(*failing, "x", {"x\r\n\f\r\n"}), kFailPrinterFault);
  auto quits = MakePrinterPort(Named("|true"));  // reads nothing: the pipe breaks, quietly
  quits->BeginPrintout("x");
  int failure = 0;
  for (int i = 0; i < 100 && failure == 0; ++i) failure = quits->Send(std::string(65536, 'x'));
  EXPECT_EQ(failure, kFailPrinterFault);
  EXPECT_EQ(quits->Send("more\r\n"), kFailPrinterFault) << "the printout's run is gone: no second run";
  EXPECT_EQ(quits->EndPrintout(true), 0) << "reported with the steps already";
}

// The line each destination leaves for the end of the run.
TEST(PrinterPort, SummarySaysWherePrintoutsWent) {
  TempFolder folder;
  const auto file = folder.path() / "print.txt";
  auto appended = MakePrinterPort({file.string(), false});
  Print(*appended, "a", {"x\r\n\f\r\n"});
  Print(*appended, "b", {"y\r\n\f\r\n"});
  EXPECT_EQ(appended->Summary(), std::vector<std::string>{"2 printouts appended to " + file.string()});

  auto full = MakePrinterPort({"/dev/full", false});
  Print(*full, "a", {"x\r\n", "\f\r\n"});
  EXPECT_EQ(full->Summary(), std::vector<std::string>{"no printout sent to /dev/full (1 failed: No space left on device)"});

  EXPECT_TRUE(MakePrinterPort({file.string(), false})->Summary().empty()) << "nothing printed, nothing said";

  const std::string command =
      "[ \"$KELDORA_PRINT_TITLE\" = good ] && exec cat >/dev/null; cat >/dev/null; "
      "echo 'lp: Error - no default destination available' >&2; echo more >&2; exit 1";
  auto sent = MakePrinterPort(Named("|" + command));
  EXPECT_EQ(Print(*sent, "good", {"x\r\n\f\r\n"}), 0);
  EXPECT_EQ(Print(*sent, "bad", {"x\r\n\f\r\n"}), kFailPrinterFault);
  EXPECT_EQ(Print(*sent, "good", {"x\r\n\f\r\n"}), 0);
  EXPECT_EQ(sent->Summary(), std::vector<std::string>{"2 printouts sent to " + ShellQuoted(command) +
                                                      " (1 failed: lp: Error - no default destination available)"});
}

// The command's standard input, /dev/null as its output, a pipe for its errors, nothing else.
// The shell's own descriptors are listed by a child, so that no redirection of the shell's
// shows among them.
TEST(PrinterPort, CommandInheritsOnlyItsStandardDescriptors) {
  TempFolder folder;
  const auto listing = folder.path() / "fds.txt";
  const int leaked = ::open("/dev/null", O_RDONLY);  // as if someone forgot close-on-exec
  ASSERT_GE(leaked, 3);
  auto port = MakePrinterPort(
      Named("|find /proc/$$/fd -mindepth 1 -fprintf '" + listing.string() + "' '%f %l\\n'; cat >/dev/null"));
  EXPECT_EQ(Print(*port, "x", {"x\r\n\f\r\n"}), 0);
  ::close(leaked);
  std::istringstream lines(Contents(listing));
  std::map<std::string, std::string> descriptors;
  for (std::string descriptor, target; lines >> descriptor >> target;) descriptors[descriptor] = target;
  ASSERT_EQ(descriptors.size(), 3u) << Contents(listing);
  EXPECT_TRUE(descriptors["0"].starts_with("pipe:")) << descriptors["0"];
  EXPECT_EQ(descriptors["1"], "/dev/null");
  EXPECT_TRUE(descriptors["2"].starts_with("pipe:")) << descriptors["2"];
}

// A command that takes a long time holds a printout up no longer than the finish wait and the
// end of the run no longer than the exit wait (none after a stop signal); then it is ended with
// all it started, even when it ignores every stop signal, and counted as failed.
TEST(PrinterPort, SlowCommandIsLeftFinishingAndEndedWithTheProgram) {
  const struct {
    int stop_signal;
    const char* reason;
  } cases[] = {
      {0, "still running at the program's end, so it was stopped"},
      {SIGTERM, "cut short when the program ended"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop_signal);
    TempFolder folder;
    const auto pid_file = folder.path() / "pid";
    const std::string command =
        "echo $$ > '" + pid_file.string() + "'; trap '' TERM HUP INT PIPE; cat >/dev/null; sleep 30; sleep 30";
    auto port = MakeCommandPrinter(command, {.finish_wait = 200ms, .exit_wait = 300ms});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Print(*port, "x", {"x\r\n\f\r\n"}), 0);
    RecordStopSignal(c.stop_signal);
    const std::vector<std::string> summary = port->Summary();
    RecordStopSignal(0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(summary, std::vector<std::string>{"no printout sent to " + ShellWord(command) + " (1 failed: " +
                                                c.reason + ")"});
    const int group = std::stoi("0" + Contents(pid_file));
    ASSERT_GT(group, 0);
    EXPECT_TRUE(RunningInGroup(group).empty()) << "left running";
    if (!RunningInGroup(group).empty()) ::kill(-group, SIGKILL);
  }
}

TEST(PrinterPort, PrinterThatTakesNothingTimesOut) {
  TempFolder folder;
  const auto fifo = folder.path() / "printer";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // opened, never read
  PrinterSettings settings{fifo.string(), false, true, 300ms};
  auto port = MakePrinterPort(settings);
  int failure = 0;
  for (int i = 0; i < 100 && failure == 0; ++i) failure = port->Send(std::string(65536, 'x'));
  EXPECT_EQ(failure, kFailPrinterTimeout);
  ::close(reader);
}

extern "C" void RecordSignal(int signal) { RecordStopSignal(signal); }

struct StalledPrinter {
  const char* name;
  std::string destination;  // $F is the folder's path
  bool stalls_at_end;       // takes the printout, then waits for the command
};

// In a command the folder is quoted for the shell.
std::string InFolder(std::string text, const std::filesystem::path& folder) {
  const std::string path = text.starts_with('|') ? "'" + folder.string() + "'" : folder.string();
  for (std::size_t at = text.find("$F"); at != std::string::npos; at = text.find("$F"))
    text.replace(at, 2, path);
  return text;
}

// In a child process, as the program has it: stop signals are only recorded. The printout goes
// to a printer that stalls; each stop signal must end it within half a second.
TEST(PrinterPort, StalledPrinterAnswersStopSignalsWithinHalfASecond) {
  const StalledPrinter printers[] = {
      {"pipe whose reader stopped", "$F/fifo", false},
      {"command that reads nothing", "|echo $$ > $F/pid; exec sleep 60", false},
      {"command that ignores hang-ups", "|echo $$ > $F/pid; trap '' HUP; cat >/dev/null; exec sleep 60", true},
  };
  for (const StalledPrinter& printer : printers) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      TempFolder folder;
      ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
      const int reader = ::open((folder.path() / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        struct sigaction action {};
        action.sa_handler = RecordSignal;
        ::sigaction(signal, &action, nullptr);
        auto port = MakePrinterPort(Named(InFolder(printer.destination, folder.path())));
        try {
          port->BeginPrintout("x");
          if (printer.stalls_at_end) {
            port->Send("x\r\n\f\r\n");
            port->EndPrintout(true);
          } else {
            for (;;) port->Send(std::string(65536, 'x'));
          }
        } catch (const ProgramEnd& end) {
          port->EndPrintout(false);
          ::_exit(end.status);
        }
        ::_exit(0);
      }
      std::this_thread::sleep_for(500ms);  // the printer has stalled by now
      const auto sent = std::chrono::steady_clock::now();
      ::kill(child, signal);
      int status = 0;
      bool ended = false;
      while (!(ended = ::waitpid(child, &status, WNOHANG) == child) && std::chrono::steady_clock::now() - sent < 3s)
        std::this_thread::sleep_for(10ms);
      const auto took = std::chrono::steady_clock::now() - sent;
      if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
      }
      EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal)
          << printer.name << ", signal " << signal << ", status " << status;
      EXPECT_LT(took, 600ms) << printer.name << ", signal " << signal;
      KillRecordedCommand(folder.path() / "pid");
      ::close(reader);
    }
  }
}

// A command that ends having read only part of its printout has not printed it: the end of the
// printout says so, and the line at the end of the run says how much it read. (The printouts
// fit in the pipe or, the long one, have all been written before the command ends, so no
// write of ours fails on them.)
TEST(PrinterPort, CommandThatReadsPartOfItsPrintoutHasNotPrintedIt) {
  const struct {
    const char* command;
    std::size_t size;     // of the printout
    const char* outcome;  // "" when sent
  } cases[] = {
      {"cat >/dev/null", 7 * 1024, ""},
      {"dd bs=100 count=1 iflag=fullblock of=/dev/null 2>/dev/null", 7 * 1024, "the command read 100 bytes of 7 KB"},
      {"true", 7 * 1024, "the command read 0 bytes of 7 KB"},
      {"dd bs=1000 count=100 iflag=fullblock of=/dev/null 2>/dev/null; sleep 0.3", 120000,
       "the command read 98 KB of 117 KB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto port = MakePrinterPort(Named(std::string("|") + c.command));
    std::vector<std::string> steps(c.size / 1000, std::string(998, 'x') + "\r\n");
    steps.push_back(std::string(c.size % 1000, 'y'));
    const bool sent = std::string(c.outcome).empty();
    EXPECT_EQ(Print(*port, "x", steps), sent ? 0 : kFailPrinterFault);
    const std::string where = "sent to " + ShellWord(c.command);
    const std::string summary =
        sent ? "1 printout " + where : "no printout " + where + " (1 failed: " + c.outcome + ")";
    EXPECT_EQ(port->Summary(), std::vector<std::string>{summary});
  }
}

// A printout cut short stops its command and everything the command started, also when they
// ignore every stop signal: SIGKILL follows SIGTERM after a short grace.
TEST(PrinterPort, CommandOfAPrintoutCutShortIsEndedEvenWhenItIgnoresSignals) {
  TempFolder folder;
  const auto pid_file = folder.path() / "pid";
  auto port = MakePrinterPort(
      Named("|echo $$ > '" + pid_file.string() + "'; trap '' TERM HUP INT QUIT PIPE; sleep 100; sleep 100"));
  port->BeginPrintout("x");
  ASSERT_EQ(port->Send("x\r\n"), 0);
  ASSERT_TRUE(WaitUntil([&] { return RunningInGroup(std::stoi("0" + Contents(pid_file))).size() == 2; }, 5s))
      << "the shell and its sleep";
  const int group = std::stoi(Contents(pid_file));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port->EndPrintout(false), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_TRUE(WaitUntil([&] { return RunningInGroup(group).empty(); }, 1s)) << "left running";
  EXPECT_EQ(port->Summary(),
            std::vector<std::string>{"no printout sent to " +
                                     ShellWord("echo $$ > '" + pid_file.string() +
                                               "'; trap '' TERM HUP INT QUIT PIPE; sleep 100; sleep 100") +
                                     " (1 failed: cut short when the program ended)"});
  if (!RunningInGroup(group).empty()) ::kill(-group, SIGKILL);
}

}  // namespace
}  // namespace keldora::testing
