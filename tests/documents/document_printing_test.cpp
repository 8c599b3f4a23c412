#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_harness.h"

namespace keldora::testing {
namespace {

const std::string kRule(79, '~');
const std::string kFormFeed = "\f\r\n";

// The header of a page of "ECONOMIC CONSIDERATIONS" (23 characters, so column 28), up to
// the open rule.
std::string PageNumberAndRule(int page) {
  return "Data from YOVA Diskette" + std::string(47, ' ') + "Page " + std::to_string(page) + " \r\n" + kRule;
}

std::string Header(int page) {
  return (page > 1 ? kFormFeed : "") + std::string(27, ' ') + "ECONOMIC CONSIDERATIONS\r\n" + "\r\n" +
         PageNumberAndRule(page);
}

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i));
  return lines;
}

// Prints the "D" document from the viewer `times` times.
std::string PrintedFrom(const std::vector<std::string>& lines, int times = 1) {
  TempFolder folder;
  folder.WriteLines("ECONOMIC.TXT", lines);
  ProgramRun run(folder.path());
  run.Keys("d");
  for (int i = 0; i < times; ++i) run.Keys(i % 2 ? "p" : "P");
  run.Key(kEnterKey).Keys("q").Run();
  EXPECT_TRUE(run.Ended());
  return run.Printed();
}

TEST(DocumentPrinting, FiftyFiveLinesFillOnePageAndTheFiftySixthStartsPageTwo) {
  std::string page_one = Header(1) + "\r\n";
  for (int i = 1; i <= 55; ++i) page_one += "Line " + std::to_string(i) + "\r\n";
  EXPECT_EQ(PrintedFrom(NumberedLines(55)), page_one + kFormFeed);
  EXPECT_EQ(PrintedFrom(NumberedLines(56)), page_one + Header(2) + "\r\nLine 56\r\n" + kFormFeed);
}

// Nine full pages and one line: page 10's digits stand in columns 76 and 77.
TEST(DocumentPrinting, PageNumbersGrowToTheRight) {
  std::string expected;
  for (int i = 1; i <= 9 * 55 + 1; ++i) {
    if ((i - 1) % 55 == 0) expected += Header((i - 1) / 55 + 1) + "\r\n";
    expected += "Line " + std::to_string(i) + "\r\n";
  }
  const std::string printed = PrintedFrom(NumberedLines(9 * 55 + 1));
  EXPECT_EQ(printed, expected + kFormFeed);
  EXPECT_NE(printed.find("Diskette" + std::string(47, ' ') + "Page 10 \r\n"), std::string::npos);
}

TEST(DocumentPrinting, FirstLineAfterTheOpenRuleAndFullWidthLines) {
  const std::string full(80, 'z');
  const struct {
    std::vector<std::string> lines;
    std::string after_rule;
  } cases[] = {
      {{""}, "\r\n"},
      {{"x"}, "x\r\n\r\n"},  // column 80 of the rule's line, which then ends by itself
      {{"ab"}, "\r\nab\r\n"},
      {{"ab", full, "c"}, "\r\nab\r\n" + full + "\r\n\r\nc\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.front());
    EXPECT_EQ(PrintedFrom(c.lines), Header(1) + c.after_rule + kFormFeed);
  }
}

TEST(DocumentPrinting, EmptyDocumentPrintsOnlyTheFormFeed) { EXPECT_EQ(PrintedFrom({}), kFormFeed); }

TEST(DocumentPrinting, PrintingTwiceStartsAtPageOneEachTime) {
  const std::string once = Header(1) + "\r\nLine 1\r\nLine 2\r\n" + kFormFeed;
  EXPECT_EQ(PrintedFrom(NumberedLines(2), 2), once + once);
}

TEST(DocumentPrinting, FailedLineIsLostAndPrintingGoesOn) {
  TempFolder folder;
  folder.WriteLines("ECONOMIC.TXT", NumberedLines(2));
  ProgramRun run(folder.path());
  run.FailPrinter(27, 1).FailPrinter(25, 1);
  run.Keys("d").Keys("p").Snap().Keys(" ").Snap().Keys(" ").Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  ASSERT_EQ(run.Shots().size(), 3u);
  EXPECT_EQ(run.ShotAt(0).Text(10, 1, 51), "   Your printer tells me that it is out of paper.  ");
  EXPECT_EQ(run.ShotAt(1).Text(12, 1, 60), "   My sensors suggest that the printer is not operational.  ");
  EXPECT_EQ(run.ShotAt(2).Text(3, 1, 7), " Line 1");
  // The title line and the empty line are gone; the rest follows as if they had been there.
  EXPECT_EQ(run.Printed(), PageNumberAndRule(1) + "\r\nLine 1\r\nLine 2\r\n" + kFormFeed);
}

TEST(DocumentPrinting, LongestTitleStartsInColumnTwelve) {
  const std::string title = "ASTM AND AMS SPECIFICATIONS: PLATE, STRIP, SHEET & WIRE";
  TempFolder folder;
  folder.WriteLines("SPCPLATE.TXT", {"Plate"});
  ProgramRun run(folder.path());
  run.Keys("ra").Snap().Keys("p").Key(kEnterKey).Keys("q").Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ShotAt(0).Text(1, 11, 56), " " + title) << run.ShotAt(0).Dump();
  EXPECT_EQ(run.Printed().substr(0, 70), std::string(11, ' ') + title + "\r\n\r\n");
}

// A line far longer than what is read of it at a time is printed whole, 80 columns to a
// printer line across the parts; when the printer refuses the first part, the rest of that
// line is lost with it and the next line prints.
TEST(DocumentPrinting, LongLinesPrintWholeInPartsOrAreLostWhole) {
  const std::string line(200001, 'x');
  std::string wrapped;
  for (std::size_t i = 0; i + 80 <= line.size(); i += 80) wrapped += std::string(80, 'x') + "\r\n";
  wrapped += "x\r\n";
  EXPECT_EQ(PrintedFrom({line, "next"}), Header(1) + "\r\n" + wrapped + "next\r\n" + kFormFeed);

  TempFolder folder;
  folder.WriteLines("ECONOMIC.TXT", {line, "next"});
  ProgramRun run(folder.path());
  run.FailPrinter(27, 5);  // the four header steps and the long line's first part
  run.Keys("dp     ").Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.Printed(), "next\r\n" + kFormFeed);
}

}  // namespace
}  // namespace keldora::testing
