#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/exit_notes.h"
#include "console/console_fixture.h"
#include "kit/error_trap.h"
#include "support/padded.h"

namespace keldora::testing {
namespace {

class ErrorTrapTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    SetColors(7, 1);
    ClearScreen();
    MarkRows();  // every row shows its letter in column 1 until cleared
  }
  void ExpectMessage(int first_row, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(RowText(first_row + static_cast<int>(i)), Padded(lines[i])) << "line " << i;
    EXPECT_EQ(AttributeAt(first_row, 4), 0x1F);
  }
};

TEST_F(ErrorTrapTest, PrinterAndDiskMessagesWaitAndContinue) {
  struct Case {
    int number;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {25,
       {"      Far be it for me to question your acuteness, but...", "",
        "   My sensors suggest that the printer is not operational.",
        "   Unfortunately, I am unable to proceed until you turn it on", "",
        "                             Thank you."}},
      {27,
       {"   Your printer tells me that it is out of paper.",
        "   Please humor it, and feed it some paper to print on."}},
      {71,
       {"   I sense that my disk drive door is open.", "   Please close it and try again.",
        "   If that does not work, Press the Control and Break key",
        "   to exit from this program."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ResetTextWindow();
    MarkRows();
    SetTextWindow(3, 24);  // as the document viewer has it
    keys_.keys = {" "};
    ErrorTrap(c.number);
    EXPECT_TRUE(keys_.keys.empty());  // it waited for the key
    EXPECT_EQ(ColumnOne().substr(0, 2), "AB");
    EXPECT_EQ(ColumnOne()[24], 'Y');  // only the text window was cleared
    for (int row = 3; row <= 9; ++row) EXPECT_EQ(RowText(row), std::string(80, ' ')) << row;
    ExpectMessage(10, c.lines);
    EXPECT_EQ(RowText(22).substr(25, 31), " Touch <SPACE BAR> to continue ");
    EXPECT_EQ(AttributeAt(22, 26), 0x70);
    EXPECT_EQ(CursorRow(), 22);
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_TRUE(Console().image.cursor_visible);
    EXPECT_EQ(CurrentAttribute(), 0x17);
  }
}

TEST_F(ErrorTrapTest, LostFileEndsAfterTheKey) {
  keys_.keys = {"\r", "x"};
  try {
    ErrorTrap(53);
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }
  EXPECT_EQ(keys_.keys.size(), 1u);
  EXPECT_EQ(ColumnOne(), std::string(25, ' '));  // the whole screen was cleared
  ExpectMessage(10, {"   Your computer informs me that it lost a file.",
                     "   This is serious business. You will have to restart the program,",
                     "   or try to restart with a backup diskette"});
  EXPECT_EQ(RowText(22).substr(25, 31), " Touch <SPACE BAR> to continue ");
}

TEST_F(ErrorTrapTest, OtherFailuresNameTheirNumberAndEndAtOnce) {
  for (const int number : {5, 6, 24, 57, 62, 68, 75}) {
    SCOPED_TRACE(number);
    MarkRows();
    keys_.keys = {" "};
    try {
      ErrorTrap(number);
      ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 1);
    }
    EXPECT_EQ(TakeExitNotes().size(), 1u);
    EXPECT_EQ(keys_.keys.size(), 1u);  // no wait
    EXPECT_EQ(ColumnOne(), std::string(25, ' '));
    ExpectMessage(10, {"   A mysterious bug has crept into this program.", "",
                       "   Please contact the diskette supplier.", "",
                       "   and report error code  " + std::to_string(number) + " "});
    EXPECT_EQ(CursorRow(), 15);
  }
}

// The line for standard error names the failure, and for the failure of a file the file and
// the folder it was looked for in.
TEST_F(ErrorTrapTest, EndingFailuresLeaveALineNamingThem) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  SetDataFolder(folder);
  OpenTextFile("NO-SUCH-FILE.TXT");
  const std::pair<int, std::string> cases[] = {
      {53, "NO-SUCH-FILE.TXT: file not found in " + folder.string()},
      {62, "unexpected end of file (error code 62)"},  // not what the failed open raised
      {6, "overflow (error code 6)"},
      {24, "printer not ready (error code 24)"},
      {99, "error code 99"},
  };
  for (const auto& [number, note] : cases) {
    TakeExitNotes();
    keys_.keys = {" "};
    EXPECT_THROW(ErrorTrap(number), ProgramEnd);
    EXPECT_EQ(TakeExitNotes(), std::vector<std::string>{note}) << number;
  }
}

}  // namespace
}  // namespace keldora::testing
