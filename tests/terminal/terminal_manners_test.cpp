// What the program does to and with a real terminal: window sizes, the alternate screen, keys
// and mouse reports as terminals send them, sequences that are no keys, crashes, locales.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "terminal_fixture.h"

namespace keldora::testing {
namespace {

using std::chrono::milliseconds;

// A row as compared: without trailing blanks (which a terminal may clear rather than write),
// and on row 2 without the date and time, which differ between the program and its model.
std::string Comparable(std::string row, int number) {
  if (number == 2) row = WithoutClock(row);
  return row.erase(row.find_last_not_of(' ') + 1);
}

std::vector<std::string> ModelRows(const Shot& shot) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) rows.push_back(Comparable(UnicodeRow(shot, row), row));
  return rows;
}

// The 25 rows of the screen as the terminal shows them from (top, left), 0-based.
std::vector<std::string> ScreenRows(const TmuxSession& terminal, int top = 0, int left = 0) {
  std::vector<std::string> captured = terminal.Capture();
  captured.resize(static_cast<std::size_t>(top + 25));
  std::vector<std::string> rows;
  for (int row = top; row < top + 25; ++row) {
    std::string text = captured[static_cast<std::size_t>(row)];
    text = text.size() > static_cast<std::size_t>(left) ? text.substr(static_cast<std::size_t>(left)) : "";
    rows.push_back(Comparable(text, row - top + 1));
  }
  return rows;
}

// Waits until the terminal shows the rows (the screen may take a moment to change).
bool ShowsRows(const TmuxSession& terminal, const std::vector<std::string>& wanted, int top = 0, int left = 0) {
  return WaitUntil([&] { return ScreenRows(terminal, top, left) == wanted; }, milliseconds(5000));
}

std::string Differences(const TmuxSession& terminal, const std::vector<std::string>& wanted, int top = 0,
                        int left = 0) {
  const std::vector<std::string> rows = ScreenRows(terminal, top, left);
  std::string text;
  for (std::size_t row = 0; row < wanted.size(); ++row)
    if (rows[row] != wanted[row]) text += "row " + std::to_string(row + 1) + "\n shown: " + rows[row] + "\n wanted: " + wanted[row] + "\n";
  return text;
}

TEST_F(RealTerminal, ALargerWindowCentresTheScreenInTheTerminalsOwnColours) {
  TempFolder folder;
  ProgramRun model(folder.path());
  model.Snap().Run();
  const std::vector<std::string> menu = ModelRows(model.ShotAt(0));
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.Resize(120, 40);
  ASSERT_TRUE(ShowsRows(terminal, menu, 7, 20)) << Differences(terminal, menu, 7, 20);
  const std::vector<std::string> rows = terminal.Capture();
  const std::vector<std::string> coloured = terminal.Capture(true);
  ASSERT_EQ(coloured.size(), 40u);
  for (std::size_t row = 0; row < 40; ++row) {
    const bool on_screen = row >= 7 && row < 32;
    if (on_screen) {
      EXPECT_EQ(rows[row].substr(0, 20), std::string(20, ' ')) << "row " << row;
    }
    const std::vector<std::string> backgrounds = Backgrounds(coloured[row]);
    for (std::size_t column = 0; column < backgrounds.size(); ++column) {
      const bool inside = on_screen && column >= 20 && column < 100;
      EXPECT_EQ(backgrounds[column], inside ? "44" : "") << "row " << row << ", column " << column;
    }
  }
}

TEST_F(RealTerminal, ASmallWindowTellsTheSizesDropsKeysAndGivesTheScreenBack) {
  TempFolder folder;
  folder.CopyFromRunFolder("ECONOMIC.TXT");
  ProgramRun model(folder.path());
  model.Snap().Run();
  const std::vector<std::string> menu = ModelRows(model.ShotAt(0));
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(ShowsRows(terminal, menu)) << Differences(terminal, menu);
  terminal.Resize(60, 20);
  for (const char* line : {"Keldora needs a window of 80 columns and 25 rows.", "This one has 60 columns and 20 rows.",
                           "Ctrl-C quits."})
    EXPECT_TRUE(terminal.WaitFor(line)) << line << "\n" << terminal.Debug();
  terminal.SendKeys({"d", "Down", "t"});
  std::this_thread::sleep_for(milliseconds(300));
  terminal.Resize(80, 25);
  EXPECT_TRUE(ShowsRows(terminal, menu)) << "the menu, as it was\n" << Differences(terminal, menu);
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_TRUE(ShowsRows(terminal, menu)) << "no key acted\n" << Differences(terminal, menu);
}

// q on the notice quits as Ctrl-C does, though with status 0: the screen was not in sight, so
// nothing of it is left on the normal screen.
TEST_F(RealTerminal, QOnTheSmallWindowNoticeQuits) {
  TempFolder folder;
  folder.CopyFromRunFolder("ECONOMIC.TXT");
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.Resize(60, 20);
  ASSERT_TRUE(terminal.WaitFor("q or Ctrl-C quits.")) << terminal.Debug();
  terminal.SendKeys({"q"});
  ASSERT_TRUE(terminal.WaitForExit()) << terminal.Debug();
  EXPECT_EQ(terminal.ExitStatus(), 0);
  EXPECT_EQ(terminal.ExitSignal(), 0);
  std::string shown;
  for (const std::string& row : terminal.CaptureWithHistory()) shown += row + "\n";
  EXPECT_EQ(shown.find("Release 1.00"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("For information on stainless steel products"), std::string::npos) << shown;
}

// Paging goes on in the alternate screen; only the farewell page reaches the normal one.
TEST_F(RealTerminal, TheAlternateScreenKeepsTheScrollbackAndQuitLeavesTheFarewellPage) {
  TempFolder folder;
  folder.CopyFromRunFolder("ECONOMIC.TXT");
  TmuxSession terminal(folder.path(), "bash --norc --noprofile -i");
  terminal.SendLiteral("PS1='shell> '; echo earlier output; " + Keldora());
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  EXPECT_EQ(terminal.PaneFormat("#{alternate_on}"), "1");
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("ECONOMIC CONSIDERATIONS"));
  for (int page = 0; page < 12; ++page) terminal.SendKeys({"NPage"});
  ASSERT_TRUE(terminal.WaitFor("End of document"));
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"q"});
  ASSERT_TRUE(terminal.WaitFor("shell> ", milliseconds(5000))) << terminal.Debug();
  std::this_thread::sleep_for(milliseconds(100));
  EXPECT_EQ(terminal.PaneFormat("#{alternate_on}"), "0");
  const std::vector<std::string> all = terminal.CaptureWithHistory();
  std::string text;
  for (const std::string& row : all) text += row + "\n";
  for (const char* drawn : {"ECONOMIC CONSIDERATIONS", "End of document", "Release 1.00", "Estimating Weights"})
    EXPECT_EQ(text.find(drawn), std::string::npos) << drawn << " reached the normal screen:\n" << text;
  const std::size_t earlier = text.find("earlier output");
  const std::size_t farewell = text.find("For information on stainless steel products");
  const std::size_t developer = text.find("For questions dealing with the program");
  const std::size_t prompt = text.rfind("shell> ");
  ASSERT_NE(earlier, std::string::npos) << text;
  EXPECT_LT(earlier, farewell) << text;
  EXPECT_LT(farewell, developer) << text;
  EXPECT_LT(developer, prompt) << text;
  // With its colours: bright white on blue.
  const std::vector<std::string> coloured = terminal.Capture(true);
  std::string shown;
  for (const std::string& row : coloured) shown += row + "\n";
  EXPECT_NE(shown.find("\x1b[97mFor information"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\x1b[44m"), std::string::npos) << shown;
}

// With TERM=xterm inside tmux the terminal sends sequences xterm's description does not name
// (ESC [ 4 ~ for End); they act all the same.
TEST_F(RealTerminal, CursorKeysDecodeInTheFormsTerminalsSend) {
  TempFolder folder;
  folder.CopyFromRunFolder("ECONOMIC.TXT");
  struct Step {
    const char* bytes;
    std::string key;
  };
  const Step steps[] = {
      {"\x1b[4~", kEndKey},    {"\x1b[1~", kHomeKey}, {"\x1b[F", kEndKey}, {"\x1bOH", kHomeKey},
      {"\x1b[6~", kPageDownKey}, {"\x1b[1;2F", kEndKey}, {"\x1b[5;2~", kPageUpKey}, {"\x1bOA", kUpKey},
  };
  ProgramRun model(folder.path());
  model.Keys("d");
  for (const Step& step : steps) model.Key(step.key).Snap();
  model.Run();
  TmuxSession terminal(folder.path(), Keldora(), {"TERM=xterm"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("ECONOMIC CONSIDERATIONS"));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    terminal.SendBytes(steps[i].bytes);
    const std::vector<std::string> wanted = ModelRows(model.ShotAt(i));
    EXPECT_TRUE(ShowsRows(terminal, wanted)) << "after " << steps[i].bytes + 1 << "\n" << Differences(terminal, wanted);
  }
}

// The kernel's count of the program's write() calls so far.
long WritesSoFar(int pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string line;
  while (std::getline(io, line))
    if (line.rfind("syscw: ", 0) == 0) return std::stol(line.substr(7));
  return -1;
}

// One key, one screen update, one write (two where the update is larger than curses' buffer;
// one more for a second of the clock). Curses' habit of a write at every cursor move sent a
// page as some thirty.
TEST_F(RealTerminal, AScreenUpdateGoesToTheTerminalInOneWriteOrTwo) {
  TempFolder folder;
  folder.CopyFromRunFolder("ECONOMIC.TXT");
  const std::string keys[] = {kPageDownKey, kPageDownKey, kPageUpKey, kPageUpKey};
  const char* bytes[] = {"\x1b[6~", "\x1b[6~", "\x1b[5~", "\x1b[5~"};
  ProgramRun model(folder.path());
  model.Keys("d");
  for (const std::string& key : keys) model.Key(key).Snap();
  model.Run();
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("ECONOMIC CONSIDERATIONS"));
  const auto began = std::chrono::steady_clock::now();
  const long before = WritesSoFar(terminal.ProgramPid());
  ASSERT_GE(before, 0);
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    terminal.SendBytes(bytes[i]);
    ASSERT_TRUE(ShowsRows(terminal, ModelRows(model.ShotAt(i)))) << "after key " << i;
  }
  const long writes = WritesSoFar(terminal.ProgramPid()) - before;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
  EXPECT_LE(writes, 2 * static_cast<long>(std::size(keys)) + seconds.count() + 1);
}

// Mouse reports as the terminal sends them in the mode ncurses asked for: X10 for
// tmux-256color, SGR (1006) for xterm.
TEST_F(RealTerminal, MouseClicksAndTheWheelActWhereTheScreenIs) {
  TempFolder folder;
  folder.CopyFromRunFolder("ECONOMIC.TXT");
  ProgramRun model(folder.path());
  model.Keys("d").Snap();
  for (int line = 0; line < 6; ++line) model.Key(kDownKey);
  model.Snap();
  for (int line = 0; line < 3; ++line) model.Key(kUpKey);
  model.Snap().Run();
  struct Terminal {
    const char* type;
    int columns, rows;
    bool sgr;
  };
  for (const Terminal& kind : {Terminal{"tmux-256color", 80, 25, false}, Terminal{"xterm", 120, 40, true}}) {
    // A report at a screen cell (1-based) of the centred screen; button 0 press, 64/65 wheel.
    const int top = (kind.rows - 25) / 2, left = (kind.columns - 80) / 2;
    auto report = [&](int button, int row, int column, bool release = false) {
      const int x = left + column, y = top + row;  // 1-based terminal cells
      if (kind.sgr)
        return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x) + ";" + std::to_string(y) + (release ? "m" : "M");
      return std::string("\x1b[M") + static_cast<char>(32 + (release ? 3 : button)) + static_cast<char>(32 + x) +
             static_cast<char>(32 + y);
    };
    TmuxSession terminal(folder.path(), Keldora(), {std::string("TERM=") + kind.type});
    terminal.Resize(kind.columns, kind.rows);
    ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << kind.type;
    EXPECT_EQ(terminal.PaneFormat("#{mouse_any_flag}#{mouse_sgr_flag}"), kind.sgr ? "11" : "10") << kind.type;
    terminal.SendBytes(report(0, 12, 60) + report(0, 12, 60, true));  // beside the lines: nothing
    terminal.SendBytes(report(0, 7, 21) + report(0, 7, 21, true));    // "D. Economic Considerations"
    std::vector<std::string> wanted = ModelRows(model.ShotAt(0));
    EXPECT_TRUE(ShowsRows(terminal, wanted, top, left)) << kind.type << "\n" << Differences(terminal, wanted, top, left);
    terminal.SendBytes(report(65, 10, 10) + report(65, 12, 40));
    wanted = ModelRows(model.ShotAt(1));
    EXPECT_TRUE(ShowsRows(terminal, wanted, top, left)) << kind.type << "\n" << Differences(terminal, wanted, top, left);
    terminal.SendBytes(report(64, 10, 10));
    wanted = ModelRows(model.ShotAt(2));
    EXPECT_TRUE(ShowsRows(terminal, wanted, top, left)) << kind.type << "\n" << Differences(terminal, wanted, top, left);
  }
  TmuxSession off(folder.path(), Keldora(), {"KELDORA_MOUSE=off"});
  ASSERT_TRUE(off.WaitFor("Release 1.00"));
  EXPECT_EQ(off.PaneFormat("#{mouse_any_flag}"), "0");
}

// ESC ] 0 ; t... once opened the weight screen with its "t".
TEST_F(RealTerminal, SequencesThatAreNoKeysAreDroppedWhole) {
  TempFolder folder;
  folder.CopyFromRunFolder("ECONOMIC.TXT");
  ProgramRun model(folder.path());
  model.Snap().Keys("d").Snap().Run();
  const std::vector<std::string> menu = ModelRows(model.ShotAt(0));
  TmuxSession terminal(folder.path(), Keldora());
  ASSERT_TRUE(ShowsRows(terminal, menu));
  terminal.SendBytes("\x1b]0;the title\x07");
  terminal.SendBytes("\x1b]2;" + std::string(4000, 't') + "\x1b\\");
  terminal.SendBytes("\x1bP1$r0m\x1b\\\x1b[?62;22c\x1b[12;40R\x1b_apc\x1b\\\x1b[200~");
  terminal.SendBytes("\x1b]0;tt");
  std::this_thread::sleep_for(milliseconds(300));  // a string may arrive in pieces
  terminal.SendBytes("tt\x07");
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_TRUE(ShowsRows(terminal, menu)) << Differences(terminal, menu);
  terminal.SendKeys({"d"});
  const std::vector<std::string> document = ModelRows(model.ShotAt(1));
  EXPECT_TRUE(ShowsRows(terminal, document)) << "keys act again\n" << Differences(terminal, document);
}

// A burst typed or pasted into a field loses nothing but a byte that is no part of any
// character: in UTF-8 an invalid byte, in the C locale a character it does not have.
TEST_F(RealTerminal, AByteThatIsNoCharacterCostsOnlyItself) {
  const struct {
    const char* locale;
    std::string bytes;
  } bursts[] = {{"C.UTF-8", "A\xff" "BCD"}, {"C", "A\xc3\xa9" "BCD"}};
  for (const auto& burst : bursts) {
    TempFolder folder;
    TmuxSession terminal(folder.path(), Keldora(), {}, burst.locale);
    ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
    terminal.SendKeys({"/"});
    ASSERT_TRUE(terminal.WaitFor("Words to find:")) << terminal.Debug();
    terminal.SendBytes(burst.bytes);
    EXPECT_TRUE(terminal.WaitFor("Words to find: ABCD")) << burst.locale << "\n" << terminal.Debug();
  }
}

TEST_F(RealTerminal, ACrashRestoresTheTerminalAndKeepsTheSignalsStatus) {
  struct Crash {
    int signal;
    const char* status;
  };
  for (const Crash crash : {Crash{SIGSEGV, "status=139"}, Crash{SIGABRT, "status=134"}}) {
    TempFolder folder;
    TmuxSession terminal(folder.path(), "sh -c 'ulimit -c 0; " + Keldora() +
                                            "; echo status=$?; stty -a; sleep 30'");
    ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
    EXPECT_EQ(terminal.PaneFormat("#{cursor_flag}#{keypad_cursor_flag}#{keypad_flag}#{alternate_on}"), "0111");
    const std::string child = RunCommand("pgrep -P " + std::to_string(terminal.ProgramPid()));
    ASSERT_FALSE(child.empty());
    ::kill(std::stoi(child), crash.signal);
    ASSERT_TRUE(terminal.WaitFor(crash.status)) << crash.signal << "\n" << terminal.Debug();
    EXPECT_EQ(terminal.PaneFormat("#{cursor_flag}#{keypad_cursor_flag}#{keypad_flag}#{alternate_on}#{mouse_any_flag}"),
              "10000")
        << crash.signal;
    ASSERT_TRUE(terminal.WaitFor("speed"));
    const std::vector<std::string> words = Words(terminal.Capture());
    for (const char* mode : {"icanon", "echo", "isig"})
      EXPECT_NE(std::find(words.begin(), words.end(), mode), words.end()) << mode << " after " << crash.signal;
  }
}

// The README promises the terminal's line-drawing set where the locale is not UTF-8.
TEST_F(RealTerminal, OutsideUtf8TheLineDrawingSetStandsInForTheFrames) {
  TempFolder folder;
  ProgramRun model(folder.path());
  model.Snap().Keys("c").Snap().Run();
  TmuxSession terminal(folder.path(), "env LANG=C LC_ALL=C " + Keldora());
  ASSERT_TRUE(terminal.WaitFor("Release 1.00"));
  std::this_thread::sleep_for(milliseconds(100));
  std::vector<std::string> rows = CapturedLineDrawingRows(terminal.Capture(true));
  ASSERT_GE(rows.size(), 25u);
  for (int row = 1; row <= 25; ++row) {
    if (row == 2) continue;  // the clock
    EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)], LineDrawingRow(model.ShotAt(0), row)) << "row " << row;
  }
  terminal.SendKeys({"c"});
  ASSERT_TRUE(terminal.WaitFor("Touch <P> to Print"));
  rows = CapturedLineDrawingRows(terminal.Capture(true));
  EXPECT_EQ(rows[24], LineDrawingRow(model.ShotAt(1), 25)) << "the print prompt's shades";
}

}  // namespace
}  // namespace keldora::testing
