// The real binary in a real terminal: what tmux shows must be what the cell model holds.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "console/cp437.h"
#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

class RealTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  static std::string Keldora() { return KELDORA_BINARY; }
};

std::string Utf8Row(const Shot& shot, int row) {
  std::string text;
  for (const char c : shot.Row(row)) text += Utf8Encode(Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return text;
}

// Blanks the date and the time, which differ between the real clock and the test clock.
std::string WithoutClock(std::string utf8_row) {
  std::string masked;
  std::size_t column = 0;
  for (std::size_t i = 0; i < utf8_row.size(); ++column) {
    const auto lead = static_cast<unsigned char>(utf8_row[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const bool clock = (column >= 3 && column < 13) || (column >= 69 && column < 77);
    masked += clock ? std::string("#") : utf8_row.substr(i, length);
    i += length;
  }
  return masked;
}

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
    EXPECT_EQ(WithoutClock(rows[static_cast<std::size_t>(row - 1)]), WithoutClock(Utf8Row(model.ShotAt(0), row)))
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
    for (int row = 1; row <= 25; ++row) wanted.push_back(Utf8Row(expected, row));
    std::vector<std::string> rows;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      rows = terminal.Capture();
      rows.resize(25);
    } while (rows != wanted && std::chrono::steady_clock::now() < deadline);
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
  EXPECT_TRUE(terminal.WaitFor("Touch <SPACE BAR> to continue"));
  for (int line = 0; line < 40 && !terminal.WaitFor("Release 1.00", std::chrono::milliseconds(0)); ++line) {
    terminal.SendKeys({"Space"});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(terminal.WaitFor("Release 1.00")) << "the printout ends and the menu returns\n" << terminal.Debug();
}

TEST_F(RealTerminal, QuitLeavesTheFarewellPageInTheNormalScreen) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"q"});
  ASSERT_TRUE(terminal.WaitForExit()) << terminal.Debug();
  EXPECT_EQ(terminal.ExitStatus(), 0);
  // tmux writes its own "Pane is dead" line below the page, which moves it up one more row.
  EXPECT_TRUE(terminal.WaitFor("For information on stainless steel products"));
  EXPECT_TRUE(terminal.WaitFor("For questions dealing with the program"));
  EXPECT_FALSE(terminal.WaitFor("Release 1.00", std::chrono::milliseconds(0)));
}

TEST_F(RealTerminal, InterruptEndsAtOnce) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"C-c"});
  ASSERT_TRUE(terminal.WaitForExit()) << terminal.Debug();
  EXPECT_EQ(terminal.ExitSignal(), 2) << "status " << terminal.ExitStatus();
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
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (terminal.WaitFor("Stopped", std::chrono::milliseconds(0)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(terminal.WaitFor("Stopped", std::chrono::milliseconds(0))) << terminal.Debug();
  EXPECT_TRUE(terminal.WaitFor("Estimating Weights")) << terminal.Debug();
  terminal.SendKeys({"q"});
  EXPECT_TRUE(terminal.WaitFor("shell> ")) << terminal.Debug();
}

TEST_F(RealTerminal, ClosedTerminalLeavesNoProcess) {
  TempFolder folder;
  int pid = -1;
  {
    TmuxSession terminal(folder.path(), Keldora());
    ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
    pid = terminal.ProgramPid();
  }  // the server goes, and the pane's terminal with it
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::filesystem::exists("/proc/" + std::to_string(pid)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid))) << "process " << pid << " still runs";
}

TEST_F(RealTerminal, SmallTerminalShowsANoticeUntilItGrows) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.Resize(70, 20);
  EXPECT_TRUE(terminal.WaitFor("needs a terminal of 80 columns and 25 rows"));
  terminal.Resize(80, 25);
  EXPECT_TRUE(terminal.WaitFor("Release 1.00"));
  EXPECT_TRUE(terminal.WaitFor("Estimating Weights"));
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

// Without colours only the prompts, black on light grey, stand out in reverse video.
TEST_F(RealTerminal, MonochromeTerminalShowsOnlyThePromptsReversed) {
  TempFolder folder;
  TmuxSession terminal(folder.path(), Keldora(), {"TERM=vt100"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"c"});
  ASSERT_TRUE(terminal.WaitFor("Touch <P> to Print"));
  const std::vector<std::string> rows = terminal.Capture(true);
  ASSERT_GE(rows.size(), 25u);
  for (int row = 1; row <= 24; ++row)
    EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)].find("\x1b[7m"), std::string::npos) << "row " << row;
  const std::string& prompt = rows[24];
  EXPECT_NE(prompt.find("\x1b[7m"), std::string::npos) << prompt;
  EXPECT_LT(prompt.find("\x1b[7m"), prompt.find("Touch <P>")) << prompt;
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
