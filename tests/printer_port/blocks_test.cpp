#include "printer_port/blocks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/failure.h"
#include "printer_port/destination.h"

namespace keldora::testing {
namespace {

// A printer with room for `room` bytes; it records each write.
struct SmallPrinter {
  std::size_t room;
  std::string got;
  int writes = 0;
  PrintoutBlocks::Writer Writer() {
    return [this](std::string_view bytes, std::size_t& written) {
      ++writes;
      written = std::min(bytes.size(), room - got.size());
      got += bytes.substr(0, written);
      return written < bytes.size() ? PrinterFault{kFailOutOfPaper, "full"} : PrinterFault{};
    };
  }
};

TEST(PrintoutBlocks, FirstStepGoesAtOnceTheRestInBlocks) {
  SmallPrinter printer{1 << 20, {}, 0};
  PrintoutBlocks blocks;
  blocks.Begin();
  EXPECT_FALSE(blocks.Add("first\r\n", printer.Writer()));
  EXPECT_EQ(printer.got, "first\r\n") << "a printer that takes nothing fails on the first line";
  const std::string line(99, 'x');
  for (int i = 0; i < 400; ++i) EXPECT_FALSE(blocks.Add(line + "\n", printer.Writer()));
  EXPECT_FALSE(blocks.Flush(printer.Writer()));
  EXPECT_EQ(printer.got.size(), 7 + 400 * 100u);
  EXPECT_LE(printer.writes, 1 + 400 * 100 / static_cast<int>(PrintoutBlocks::kBlockSize) + 1);
}

// The step that meets the failure loses its bytes, and only it; what earlier steps hold goes
// first once there is room again, and every step after a failure goes at once.
TEST(PrintoutBlocks, FailedBlockLosesOnlyTheStepBeingAdded) {
  SmallPrinter printer{5, {}, 0};
  PrintoutBlocks blocks;
  blocks.Begin();
  EXPECT_FALSE(blocks.Add("ab", printer.Writer()));
  EXPECT_FALSE(blocks.Add("cd", printer.Writer()));  // held
  EXPECT_FALSE(blocks.Add("ef", printer.Writer()));  // held
  EXPECT_EQ(printer.got, "ab");
  EXPECT_EQ(blocks.Flush(printer.Writer()).number, kFailOutOfPaper) << "room for c, d and e only";
  EXPECT_EQ(printer.got, "abcde");

  printer.room = 8;
  blocks.Begin();
  EXPECT_FALSE(blocks.Add("gh", printer.Writer()));
  EXPECT_EQ(blocks.Add(std::string(PrintoutBlocks::kBlockSize, 'i'), printer.Writer()).number, kFailOutOfPaper);
  EXPECT_EQ(printer.got, "abcdeghi") << "its own bytes up to the room";
  printer.room = 20;
  EXPECT_FALSE(blocks.Add("jk", printer.Writer())) << "after a failure, at once";
  EXPECT_EQ(printer.got, "abcdeghijk");
}

TEST(PrintoutBlocks, PrinterThatKeepsFailingFailsOnEveryStep) {
  auto full = MakePrinterPort({"/dev/full", false});
  full->BeginPrintout("x");
  for (int line = 0; line < 3; ++line) EXPECT_EQ(full->Send("x\r\n"), kFailOutOfPaper) << line;
  EXPECT_EQ(full->EndPrintout(true), 0);
}

}  // namespace
}  // namespace keldora::testing
