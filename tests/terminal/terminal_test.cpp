// The real binary in a real terminal: what tmux shows must be what the cell model holds.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "terminal_fixture.h"

namespace keldora::testing {
namespace {

long CpuTicks(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(content.substr(content.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) user = std::stol(field);
    if (index == 15) {
      system = std::stol(field);
      break;
    }
  }
  return user + system;
}

TEST_F(RealTerminal, MainMenuMatchesTheCellModel) {
  TempFolder folder;
  ProgramRun model(folder.path());
  model.Snap().Run();
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  const std::vector<std::string> rows = terminal.Capture();
  ASSERT_GE(rows.size(), 25u);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(WithoutClock(rows[static_cast<std::size_t>(row - 1)]), WithoutClock(UnicodeRow(model.ShotAt(0), row)))
        << "row " << row;
  const std::vector<std::string> coloured = terminal.Capture(true);
  EXPECT_NE(coloured[0].find("\x1b[37m\x1b[44m"), std::string::npos) << "light grey on blue";
  EXPECT_NE(coloured[1].find("97mKeldora"), std::string::npos) << "bright white title";
}

// Paging a bundled document with plain and modified keys: each page the terminal shows is the
// page the cell model holds after the same keys.
TEST_F(RealTerminal, PagingADocumentMatchesTheCellModel) {
  TempFolder folder;
  folder.CopyFromRunFolder("ECONOMIC.TXT");
  struct Step {
    const char* tmux_key;
    std::string key;
  };
  const Step steps[] = {
      {"NPage", kPageDownKey},      {"NPage", kPageDownKey}, {"M-F1", ExtendedKeyText(104)},
      {"C-F10", ExtendedKeyText(103)}, {"End", kEndKey},     {"Up", kUpKey},
  };
  ProgramRun model(folder.path());
  model.Keys("d").Snap();
  for (const Step& step : steps) model.Key(step.key).Snap();
  model.Run();
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("ECONOMIC CONSIDERATIONS"));
  for (std::size_t shot = 0; shot <= std::size(steps); ++shot) {
    if (shot > 0) terminal.SendKeys({steps[shot - 1].tmux_key});
    const Shot& expected = model.ShotAt(shot);
    std::vector<std::string> wanted;
    for (int row = 1; row <= 25; ++row) wanted.push_back(UnicodeRow(expected, row));
    std::vector<std::string> rows;
    WaitUntil(
        [&] {
          rows = terminal.Capture();
          rows.resize(25);
          return rows == wanted;
        },
        std::chrono::seconds(5));
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)], wanted[static_cast<std::size_t>(row - 1)])
          << "after key " << shot << ", row " << row;
  }
}

TEST_F(RealTerminal, FullPrinterShowsOutOfPaperForEachLine) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), Keldora(), {"KELDORA_PRINTER=/dev/full"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"c"});
  ASSERT_TRUE(terminal.WaitFor("Touch <P> to Print"));
  terminal.SendKeys({"p"});
  ASSERT_TRUE(terminal.WaitFor("Your printer tells me that it is out of paper.")) << terminal.Debug();
  EXPECT_TRUE(terminal.WaitFor("Touch <SPACE BAR> to go on, <ESC> to give up the printout"));
  for (int line = 0; line < 40 && !terminal.WaitFor("Release 1.00", std::chrono::milliseconds(0)); ++line) {
    terminal.SendKeys({"Space"});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(terminal.WaitFor("Release 1.00")) << "the printout ends and the menu returns\n" << terminal.Debug();
}

TEST_F(RealTerminal, SuspendAndResumeRedrawsTheScreen) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), "bash --norc --noprofile -i");
  terminal.SendLiteral("PS1='shell> '; " + Keldora());
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"C-z"});
  ASSERT_TRUE(terminal.WaitFor("Stopped"));
  terminal.SendLiteral("fg");
  terminal.SendKeys({"Enter"});
  EXPECT_TRUE(WaitUntil([&] { return !terminal.WaitFor("Stopped", std::chrono::milliseconds(0)); },
                        std::chrono::seconds(5)))
      << terminal.Debug();
  EXPECT_TRUE(terminal.WaitFor("Estimating Weights")) << terminal.Debug();
  terminal.SendKeys({"q"});
  EXPECT_TRUE(terminal.WaitFor("shell> ")) << terminal.Debug();
}

// "ixon", "-ixon", or "" when `stty -a` of the pane's terminal does not say.
std::string FlowControl(const TmuxSession& terminal) {
  const std::vector<std::string> words = Words({RunCommand("stty -a < " + terminal.PaneFormat("#{pane_tty}"))});
  for (const char* mode : {"ixon", "-ixon"})
    if (std::find(words.begin(), words.end(), mode) != words.end()) return mode;
  return "";
}

// No flow control while the program runs, so Ctrl-S cannot freeze the screen; again after a
// suspension; the user's own setting after the end.
TEST_F(RealTerminal, NoFlowControlWhileRunning) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), "bash --norc --noprofile -i");
  terminal.SendLiteral("PS1='shell> '; stty ixon; " + Keldora());
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  EXPECT_EQ(FlowControl(terminal), "-ixon");
  terminal.SendKeys({"C-s", "e", "Space"});
  EXPECT_TRUE(terminal.WaitFor("Touch <P> to Print")) << "Ctrl-S froze the screen\n" << terminal.Debug();
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("Estimating Weights")) << terminal.Debug();
  terminal.SendKeys({"C-z"});
  ASSERT_TRUE(terminal.WaitFor("Stopped")) << terminal.Debug();
  terminal.SendLiteral("fg");
  terminal.SendKeys({"Enter"});
  using std::chrono::seconds;
  ASSERT_TRUE(WaitUntil([&] { return !terminal.WaitFor("Stopped", std::chrono::milliseconds(0)); }, seconds(5)))
      << terminal.Debug();
  EXPECT_TRUE(WaitUntil([&] { return FlowControl(terminal) == "-ixon"; }, seconds(2))) << "after the suspension";
  terminal.SendKeys({"q"});
  ASSERT_TRUE(terminal.WaitFor("shell> ")) << terminal.Debug();
  terminal.SendLiteral("stty -a");
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("speed")) << terminal.Debug();
  const std::vector<std::string> words = Words(terminal.Capture());
  EXPECT_NE(std::find(words.begin(), words.end(), "ixon"), words.end()) << terminal.Debug();
}

// Started with standard error closed, the program has /dev/null there, so that none of its
// own pipes or files takes the number and gets what is meant for standard error.
TEST_F(RealTerminal, AClosedStandardErrorBecomesNull) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), "sh -c '" + Keldora() + " 2>&-; echo status=$?; sleep 10'");
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  const std::string program = RunCommand("pgrep -P " + std::to_string(terminal.ProgramPid()));
  ASSERT_FALSE(program.empty()) << terminal.Debug();
  EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(std::stoi(program)) + "/fd/2"), "/dev/null");
  terminal.SendKeys({"q"});
  EXPECT_TRUE(terminal.WaitFor("status=0")) << terminal.Debug();
}

TEST_F(RealTerminal, ClosedTerminalLeavesNoProcess) {
  TempFolder folder;
  int pid = -1;
  {
    TmuxSession terminal(folder.path(), Keldora());
    ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
    pid = terminal.ProgramPid();
  }  // the server goes, and the pane's terminal with it
  EXPECT_TRUE(WaitUntil([pid] { return !std::filesystem::exists("/proc/" + std::to_string(pid)); },
                        std::chrono::seconds(3)))
      << "process " << pid << " still runs";
}

// Started under nohup, a hang-up signal leaves it running; the terminal's end still ends it.
TEST_F(RealTerminal, AnIgnoredHangUpStaysIgnored) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), "sh -c " + ShellQuoted("trap '' HUP; exec " + Keldora()));
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  ASSERT_EQ(::kill(terminal.ProgramPid(), SIGHUP), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(terminal.ExitStatus(), -1) << terminal.Debug();
  terminal.SendKeys({"q"});
  EXPECT_TRUE(terminal.WaitForExit()) << terminal.Debug();
  EXPECT_EQ(terminal.ExitStatus(), 0) << terminal.Debug();
}

TEST_F(RealTerminal, WaitingMenuSleeps) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  const int pid = terminal.ProgramPid();
  const long before = CpuTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const long used = CpuTicks(pid) - before;
  EXPECT_LT(used, 10) << "clock ticks of CPU in 2 s of waiting";  // 100 ticks a second
}

// A terminal that cannot place the cursor would show a blank screen that still takes keys.
TEST_F(RealTerminal, UnusableTerminalTypesAreRefused) {
  for (const char* type : {"dumb", "no-such-terminal"}) {
    TempFolder folder;
    // The program ends before tmux could keep its pane: a shell stays to show what it left.
    TmuxSession terminal(folder.path(), "sh -c '" + Keldora() + "; echo status=$?; sleep 10'",
                         {std::string("TERM=") + type});
    EXPECT_TRUE(terminal.WaitFor("status=1")) << type << "\n" << terminal.Debug();
    EXPECT_TRUE(terminal.WaitFor("this terminal type cannot be used", std::chrono::milliseconds(0)))
        << type << "\n" << terminal.Debug();
  }
}

// Without colours, on a terminal that has none or under NO_COLOR, only the prompts (black on
// light grey) stand out, in reverse video.
TEST_F(RealTerminal, WithoutColoursOnlyThePromptsAreReversed) {
  for (const char* setting : {"TERM=vt100", "NO_COLOR=1"}) {
    TempFolder folder;
    TmuxSession terminal(folder.path(), Keldora(), {setting});
    ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << setting;
    terminal.SendKeys({"c"});
    ASSERT_TRUE(terminal.WaitFor("Touch <P> to Print")) << setting;
    const std::vector<std::string> rows = terminal.Capture(true);
    ASSERT_GE(rows.size(), 25u);
    for (int row = 1; row <= 25; ++row) {
      const std::string& text = rows[static_cast<std::size_t>(row - 1)];
      EXPECT_FALSE(SetsAColour(text)) << setting << ", row " << row << ": " << text;
      if (row < 25) {
        EXPECT_EQ(text.find("\x1b[7m"), std::string::npos) << setting << ", row " << row;
      }
    }
    const std::string& prompt = rows[24];
    EXPECT_NE(prompt.find("\x1b[7m"), std::string::npos) << setting << ": " << prompt;
    EXPECT_LT(prompt.find("\x1b[7m"), prompt.find("Touch <P>")) << setting << ": " << prompt;
  }
}

TEST(NoTerminal, SaysSoAndExitsWithStatus1) {
  const std::string command = "KELDORA_DATA=" + RunFolder().string() + " " + KELDORA_BINARY + " </dev/null 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  const int status = ::pclose(pipe);
  EXPECT_TRUE(read);
  EXPECT_NE(std::string(line).find("must be a terminal"), std::string::npos) << line;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace keldora::testing
