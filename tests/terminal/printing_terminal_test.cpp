// Printing from the real binary: the lines it leaves on standard error about where printouts
// went. (Stop signals while a printer stalls are in stop_signals_test.cpp.)
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

using namespace std::chrono_literals;

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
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
    if (!printer.empty()) environment.push_back("KELDORA_PRINTER=" + ShellQuoted(printer));
    TmuxSession terminal(folder_, std::string(KELDORA_BINARY) + " 2>" + ShellQuoted(errors.string()), environment);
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
            "keldora: no printout sent to " + ShellQuoted(command) +
                " (1 failed: lp: Error - no default destination available)\n");

  const auto prints = folder_ / "prints";
  std::filesystem::create_directory(prints);
  const std::string written = ExitLines(prints.string(), 1);
  // One line for the folder, then each file's path on a line of its own, quoted for the shell.
  EXPECT_TRUE(std::regex_match(written, std::regex("keldora: 1 printout written to " + prints.string() + "\nkeldora: '" +
                                                   prints.string() +
                                                   R"(/\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d NOMINAL COMPOSITION OF STAINLESS STEELS\.pdf'\n)")))
      << written;
}

// What a command says on its standard error reaches ours with its escape sequences made
// visible: neither a window title nor a cleared screen acts on the user's terminal.
TEST_F(PrintingTerminal, ACommandsMessageCannotActOnTheTerminal) {
  const std::string command = "cat >/dev/null; printf '\\033]0;pwned\\007\\033[2Jlp: failed\\n' >&2; exit 1";
  EXPECT_EQ(ExitLines("|" + command, 1, true),
            "keldora: no printout sent to " + ShellQuoted(command) + " (1 failed: \\e]0;pwned\\x07\\e[2Jlp: failed)\n");
}


// A file-size limit stops a printout as a full disk does: the program is told, through the
// failed write, and runs on, instead of being ended by SIGXFSZ with the terminal left raw.
TEST_F(PrintingTerminal, AFileSizeLimitIsOutOfPaper) {
  const auto prints = folder_ / "prints";
  std::filesystem::create_directory(prints);
  for (const std::filesystem::path& printer : {folder_ / "printout.txt", prints}) {
    SCOPED_TRACE(printer);
    TmuxSession terminal(folder_, "sh -c " + ShellQuoted("ulimit -f 1; exec " + std::string(KELDORA_BINARY)),
                         {"KELDORA_PRINTER=" + ShellQuoted(printer.string())});
    ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
    terminal.SendKeys({"e", "Space"});
    ASSERT_TRUE(terminal.WaitFor("Touch <P> to Print")) << terminal.Debug();
    terminal.SendKeys({"p"});
    EXPECT_TRUE(terminal.WaitFor("out of paper")) << terminal.Debug();
    EXPECT_EQ(terminal.ExitSignal(), 0) << terminal.Debug();
    EXPECT_EQ(terminal.ExitStatus(), -1) << "still running\n" << terminal.Debug();
  }
}

}  // namespace
}  // namespace keldora::testing
