// The page the program leaves on the normal screen when it ends: every row where the running
// screen had it and the cursor where the screen left it, so the shell's prompt comes there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "terminal_fixture.h"

namespace keldora::testing {
namespace {

using std::chrono::milliseconds;

std::string WithoutTrailingBlanks(std::string row) { return row.erase(row.find_last_not_of(' ') + 1); }

struct Step {
  const char* tmux_key;
  std::string model_key;
  const char* then_shown;  // what the terminal shows once the key has acted; null at the end
};

struct ExitCase {
  const char* name;
  std::vector<std::string> environment;
  std::vector<Step> steps;
  bool with_document;  // ECONOMIC.TXT in the folder; without it "d" loses a file
  int columns, lines;
  int prompt_row;  // the screen's row the shell's prompt comes on, at column 1
};

void PrintTo(const ExitCase& test, std::ostream* out) { *out << test.name; }

class ExitPage : public RealTerminal, public ::testing::WithParamInterface<ExitCase> {};

const Step kQuit{"q", "q", nullptr};
const Step kOpenDocument{"d", "d", "ECONOMIC CONSIDERATIONS"};
const Step kLeaveDocument{"Enter", kEnterKey, "Release 1.00"};

// The shell has written a line before the program starts (below the empty line the Enter that
// starts it leaves); after it the prompt ("shell> ") marks where the shell goes on.
TEST_P(ExitPage, StandsWhereTheScreenHadItAndThePromptComesAtTheCursor) {
  const ExitCase& test = GetParam();
  TempFolder folder;
  folder.CopyFromRunFolder("YOVADATA");
  if (test.with_document) folder.CopyFromRunFolder("ECONOMIC.TXT");
  ProgramRun model(folder.path());
  for (const Step& step : test.steps) model.Key(step.model_key);
  model.Run();
  ASSERT_TRUE(model.Ended());
  const Shot& page = model.Final();

  std::vector<std::string> environment = test.environment;
  environment.push_back("KELDORA_DATA=");
  TmuxSession terminal(folder.path(),
                       "sh -c " + ShellQuoted("read start; echo earlier; " + Keldora() +
                                              " 2>/dev/null; printf 'shell> '; exec sleep 30"),
                       environment);
  // The window has its size before the program starts, so the shell's lines are its own.
  terminal.Resize(test.columns, test.lines);
  ASSERT_TRUE(WaitUntil([&] { return terminal.Capture().size() == static_cast<std::size_t>(test.lines); },
                        milliseconds(5000)));
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  for (const Step& step : test.steps) {
    terminal.SendKeys({step.tmux_key});
    if (step.then_shown != nullptr) {
      ASSERT_TRUE(terminal.WaitFor(step.then_shown)) << terminal.Debug();
    }
  }
  ASSERT_TRUE(terminal.WaitFor("shell> ")) << terminal.Debug();
  std::this_thread::sleep_for(milliseconds(100));

  const int top = (test.lines - 25) / 2, left = (test.columns - 80) / 2;
  const std::vector<std::string> rows = terminal.Capture();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(test.lines)) << terminal.Debug();
  const std::string margin(static_cast<std::size_t>(left), ' ');
  for (int row = 1; row < test.prompt_row; ++row) {
    const std::string& shown = rows[static_cast<std::size_t>(top + row - 1)];
    EXPECT_EQ(WithoutTrailingBlanks(shown), WithoutTrailingBlanks(margin + UnicodeRow(page, row)))
        << "row " << row << "\n" << terminal.Debug();
  }
  EXPECT_EQ(WithoutTrailingBlanks(rows[static_cast<std::size_t>(top + test.prompt_row - 1)]), margin + "shell>")
      << terminal.Debug();
  EXPECT_EQ(terminal.PaneFormat("#{cursor_y},#{cursor_x}"),
            std::to_string(top + test.prompt_row - 1) + "," + std::to_string(left + 7));
  for (int row = top + test.prompt_row; row < test.lines; ++row)
    EXPECT_EQ(WithoutTrailingBlanks(rows[static_cast<std::size_t>(row)]), "") << "terminal row " << row + 1;

  // The shell's line is kept: in the scrollback where the page needed its row, else above it.
  // Without the blanks that some tmux versions keep after the text a line had written.
  std::vector<std::string> all = terminal.CaptureWithHistory();
  for (std::string& row : all) row = WithoutTrailingBlanks(row);
  const auto earlier = std::find(all.begin(), all.end(), "earlier");
  ASSERT_NE(earlier, all.end()) << terminal.Debug();
  EXPECT_EQ(std::count(all.begin(), all.end(), "earlier"), 1);
  const auto first_page_row = static_cast<std::ptrdiff_t>(all.size() - rows.size()) + top;
  EXPECT_LE(earlier - all.begin(), first_page_row - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ExitPage,
    ::testing::Values(
        // The developer line's line end scrolled the text window: the page stands a row higher
        // and the cursor on row 24.
        ExitCase{"quit", {}, {kQuit}, true, 80, 25, 24},
        // After a document the window takes in row 25: nothing moved, the cursor is on row 25.
        ExitCase{"quit_after_a_document", {}, {kOpenDocument, kLeaveDocument, kQuit}, true, 80, 25, 25},
        // The error trap's end: the prompt comes on row 22, where the trap left the cursor.
        ExitCase{"lost_file", {}, {{"d", "d", "it lost a file"}, {"Space", " ", nullptr}},
                 false, 80, 25, 22},
        ExitCase{"wider_and_taller_window", {}, {kQuit}, true, 120, 40, 24},
        // vt100's sgr0 and bold carry padding, which must not reach the screen as text.
        ExitCase{"vt100", {"TERM=vt100"}, {kQuit}, true, 80, 25, 24},
        ExitCase{"vt102_after_a_document", {"TERM=vt102"}, {kOpenDocument, kLeaveDocument, kQuit}, true, 80, 25, 25}),
    [](const ::testing::TestParamInfo<ExitCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace keldora::testing
