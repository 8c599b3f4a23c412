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

// ESC at a printer's message gives up the printout, whose every line would fail again; the line at
// the end says it was given up, and why.
TEST_F(PrintingTerminal, EscapeGivesUpAPrintoutThatKeepsFailing) {
  const struct {
    const char* printer;
    bool long_document;  // more than the command's pipe holds, so that its writes fail
    const char* message;
    std::string note;
  } cases[] = {
      {"/dev/full", false, "out of paper", "keldora: no printout sent to /dev/full (1 given up: No space left on device)\n"},
      {"|exec true", true, "printer is not operational",
       "keldora: no printout sent to 'exec true' (1 given up: it stopped reading the printout)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    if (c.long_document) temp_.WriteLines("ECONOMIC.TXT", std::vector<std::string>(4000, std::string(70, 'x')));
    const auto errors = folder_ / "stderr.txt";
    TmuxSession terminal(folder_, std::string(KELDORA_BINARY) + " 2>" + ShellQuoted(errors.string()),
                         {"KELDORA_PRINTER=" + ShellQuoted(c.printer)});
    ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
    terminal.SendKeys(c.long_document ? std::vector<std::string>{"d"} : std::vector<std::string>{"e", "Space"});
    ASSERT_TRUE(terminal.WaitFor(c.long_document ? "ECONOMIC CONSIDERATIONS" : "Touch <P> to Print")) << terminal.Debug();
    terminal.SendKeys({"p"});
    ASSERT_TRUE(terminal.WaitFor(c.message)) << terminal.Debug();
    EXPECT_TRUE(terminal.WaitFor("<ESC> to give up the printout")) << terminal.Debug();
    terminal.SendKeys({"Escape"});
    if (c.long_document) {
      ASSERT_TRUE(terminal.WaitFor("xxxxxxxx")) << "back in the viewer\n" << terminal.Debug();
      terminal.SendKeys({"Enter"});
    }
    ASSERT_TRUE(terminal.WaitFor("Estimating Weights")) << terminal.Debug();
    terminal.SendKeys({"q"});
    EXPECT_TRUE(terminal.WaitForExit()) << terminal.Debug();
    EXPECT_EQ(Contents(errors), c.note);
  }
}

// A command that reads nothing for a while: the row says that the printout waits for it, and
// the key typed meanwhile acts once it has read the rest.
TEST_F(PrintingTerminal, AStalledPrintoutSaysSoAndKeepsTheKeysTyped) {
  temp_.WriteLines("ECONOMIC.TXT", std::vector<std::string>(4000, std::string(70, 'x')));
  TmuxSession terminal(folder_, KELDORA_BINARY, {"KELDORA_PRINTER=" + ShellQuoted("|sleep 2; cat >/dev/null")});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("ECONOMIC CONSIDERATIONS")) << terminal.Debug();
  terminal.SendKeys({"p"});
  EXPECT_TRUE(terminal.WaitFor(" of 73 - waiting for the printer - Ctrl-C stops", 1500ms))
      << terminal.Debug();
  terminal.SendKeys({"Enter"});
  EXPECT_TRUE(terminal.WaitFor("Estimating Weights", 10s)) << "the viewer took the Enter\n" << terminal.Debug();
  terminal.SendKeys({"q"});
  EXPECT_TRUE(terminal.WaitForExit()) << terminal.Debug();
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
