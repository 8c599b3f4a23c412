#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "base/stop_signal.h"
#include "console/console_fixture.h"

namespace keldora::testing {
namespace {

using PrinterChannel = ConsoleTest;

TEST_F(PrinterChannel, Column80EndsTheLineByItself) {
  PrinterLine(std::string(80, 'a'));
  PrinterLine(std::string(79, 'b'));
  EXPECT_EQ(port_.bytes, std::string(80, 'a') + "\r\n\r\n" + std::string(79, 'b') + "\r\n");
  EXPECT_EQ(PrinterColumn(), 0);
}

TEST_F(PrinterChannel, FitRuleTabsAndControls) {
  PrinterText(std::string(79, '~'));
  PrinterLine("ab");  // does not fit in the one column left
  PrinterText(std::string(79, '~'));
  PrinterLine("c");  // fits in column 80, then the automatic and the own line end
  PrinterText("Printed");
  PrinterTabTo(72);
  PrinterLine("YOVA");
  PrinterPictureText(std::string(78, '-'));
  PrinterPictureLine("xyz");  // pictures wrap instead
  PrinterFormFeed();
  const std::string rule(79, '~');
  EXPECT_EQ(port_.bytes, rule + "\r\nab\r\n" + rule + "c\r\n\r\nPrinted" + std::string(64, ' ') +
                             "YOVA\r\n" + std::string(78, '-') + "xy\r\nz\r\n\f\r\n");
}

TEST_F(PrinterChannel, FailedStepIsLostAndLeavesTheColumn) {
  PrinterText("abc");
  port_.fail_with = 27;
  PrinterLine("lost");
  EXPECT_EQ(g_failures, std::vector<int>{27});
  EXPECT_EQ(PrinterColumn(), 3);
  port_.fail_with = 0;
  PrinterLine("d");
  EXPECT_EQ(port_.bytes, "abcd\r\n");
}


TEST_F(PrinterChannel, BackspaceAndCarriageReturnMoveTheColumn) {
  PrinterText("abcd\b\b");
  EXPECT_EQ(PrinterColumn(), 2);
  PrinterText("\t\f");  // other controls leave it
  EXPECT_EQ(PrinterColumn(), 2);
  PrinterTabTo(2);  // behind the column: a line end, then one blank
  PrinterText("xy\rz");
  EXPECT_EQ(PrinterColumn(), 1);
  PrinterText("\r\b\b");  // never below 0
  PrinterTabTo(4);
  EXPECT_EQ(PrinterColumn(), 3);
  PrinterLine();
  PrinterText(std::string(79, '~') + "\b");
  PrinterText("xy");  // fits after the backspace; its last character reaches column 80
  EXPECT_EQ(PrinterColumn(), 0);
  EXPECT_EQ(port_.bytes, "abcd\b\b\t\f\r\n xy\rz\r\b\b   \r\n" + std::string(79, '~') + "\bxy\r\n");
}

// What a printout tells the port, and when.
class MarkedPort : public RecordingPort {
 public:
  std::vector<std::string> marks;
  int end_failure = 0;
  void BeginPrintout(std::string_view subject) override { marks.push_back("begin " + std::string(subject)); }
  int EndPrintout(bool complete) override {
    marks.push_back(complete ? "end" : "cut short");
    return end_failure;
  }
};

class Printouts : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    InstallDevices({nullptr, &keys_, &marked_, nullptr, nullptr});
  }
  MarkedPort marked_;
};

TEST_F(Printouts, InnerPrintoutsBelongToTheOuterOneAndAFailedEndIsRaised) {
  marked_.end_failure = 25;
  {
    const Printout guide("The Stainless Steel Family");
    const Printout page("HIGHER STRENGTH");
    PrinterFormFeed();
  }
  EXPECT_EQ(marked_.marks, (std::vector<std::string>{"begin The Stainless Steel Family", "end"}));
  EXPECT_EQ(g_failures, std::vector<int>{25}) << "as a failure of the printout's last step";
}

// Printing is a long loop: each step looks at the stop signal first, and the printout is cut short.
TEST_F(Printouts, StopSignalEndsPrintingBeforeTheNextStep) {
  marked_.end_failure = 25;
  int status = 0;
  try {
    const Printout printout("AISI 316");
    PrinterLine("sent");
    RecordStopSignal(SIGTERM);
    PrinterLine("not sent");
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  RecordStopSignal(0);
  EXPECT_EQ(status, 128 + SIGTERM);
  EXPECT_EQ(marked_.bytes, "sent\r\n");
  EXPECT_EQ(marked_.marks, (std::vector<std::string>{"begin AISI 316", "cut short"}));
  EXPECT_TRUE(g_failures.empty()) << "nothing is raised for a printout cut short";
}

}  // namespace
}  // namespace keldora::testing
