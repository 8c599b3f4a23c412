// Printing from the real binary: the lines it leaves on standard error about where printouts
// went, and a printer that stalls while the user presses Ctrl-C.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

using namespace std::chrono_literals;

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Quoted for the shell.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Running, not a zombie waiting to be reaped.
bool Alive(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t name_end = content.rfind(')');
  return name_end != std::string::npos && content.size() > name_end + 2 && content[name_end + 2] != 'Z';
}

bool WaitForFile(const std::filesystem::path& path, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(20ms);
  return std::filesystem::exists(path);
}

class PrintingTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    folder_ = std::filesystem::canonical(temp_.path());
  }
  // Runs the program with the printer set, prints the composition table `times` times (with a
  // key for each failure message when `failing`), quits, and returns its standard error.
  std::string ExitLines(const std::string& printer, int times, bool failing = false) {
    const auto errors = folder_ / "stderr.txt";
    std::vector<std::string> environment;
    if (!printer.empty()) environment.push_back("KELDORA_PRINTER=" + Quoted(printer));
    TmuxSession terminal(folder_, std::string(KELDORA_BINARY) + " 2>" + Quoted(errors.string()), environment);
    EXPECT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
    for (int i = 0; i < times; ++i) {
      terminal.SendKeys({"e", "Space"});
      EXPECT_TRUE(terminal.WaitFor("Touch <P> to Print")) << terminal.Debug();
      terminal.SendKeys({"p"});
      if (failing) {
        EXPECT_TRUE(terminal.WaitFor("printer is not operational")) << terminal.Debug();
        EXPECT_FALSE(terminal.WaitFor("lp: Error", 0ms)) << "the command's errors never reach the screen";
        terminal.SendKeys({"Space"});
      }
      EXPECT_TRUE(terminal.WaitFor("Estimating Weights")) << terminal.Debug();
    }
    terminal.SendKeys({"q"});
    EXPECT_TRUE(terminal.WaitForExit()) << terminal.Debug();
    return Contents(errors);
  }

  TempFolder temp_;
  std::filesystem::path folder_;
};

TEST_F(PrintingTerminal, ExitLinesSayWherePrintoutsWent) {
  EXPECT_EQ(ExitLines("", 0), "") << "nothing printed, nothing said";
  EXPECT_EQ(ExitLines("", 2), "keldora: 2 printouts appended to " + (folder_ / "keldora-print.txt").string() + "\n");

  const std::string command =
      "cat >/dev/null; echo 'lp: Error - no default destination available' >&2; exit 1";
  EXPECT_EQ(ExitLines("|" + command, 1, true),
            "keldora: no printout sent to \"" + command + "\" (1 failed: lp: Error - no default destination available)\n");

  const auto prints = folder_ / "prints";
  std::filesystem::create_directory(prints);
  const std::string written = ExitLines(prints.string(), 1);
  EXPECT_TRUE(std::regex_match(written, std::regex("keldora: 1 printout written: " + prints.string() +
                                                   R"(/\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d NOMINAL COMPOSITION OF STAINLESS STEELS\.pdf\n)")))
      << written;
}

// A long document to a command that reads nothing: the pipe fills and the printer stalls.
// Ctrl-C ends the program at once by its signal, and the command goes with the printout.
TEST_F(PrintingTerminal, InterruptEndsAStalledPrintoutAndItsCommand) {
  temp_.WriteLines("ECONOMIC.TXT", std::vector<std::string>(4000, std::string(70, 'x')));
  TmuxSession terminal(folder_, KELDORA_BINARY, {"KELDORA_PRINTER=" + Quoted("|echo $$ > pid; exec sleep 60")});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("ECONOMIC CONSIDERATIONS")) << terminal.Debug();
  terminal.SendKeys({"p"});
  ASSERT_TRUE(WaitForFile(folder_ / "pid", 5s));
  std::this_thread::sleep_for(300ms);  // the pipe is full by now
  const auto sent = std::chrono::steady_clock::now();
  terminal.SendKeys({"C-c"});
  ASSERT_TRUE(terminal.WaitForExit()) << terminal.Debug();
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1500ms);
  EXPECT_EQ(terminal.ExitSignal(), 2) << "status " << terminal.ExitStatus();
  const std::string command = Contents(folder_ / "pid").substr(0, Contents(folder_ / "pid").find('\n'));
  const auto deadline = std::chrono::steady_clock::now() + 2s;
  while (Alive(command) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(Alive(command)) << "the command of the printout cut short is stopped";
}

}  // namespace
}  // namespace keldora::testing
