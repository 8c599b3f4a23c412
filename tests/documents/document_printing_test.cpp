#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/shell_word.h"
#include "printer_port/destination.h"
#include "support/data_files.h"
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

// ESC at a printer's message gives up the rest of the printout: nothing more is sent, the
// printer learns that it was given up, and the document of a thousand lines asks no more keys.
TEST(DocumentPrinting, EscapeAtAPrintersMessageGivesUpTheRest) {
  TempFolder folder;
  folder.WriteLines("ECONOMIC.TXT", NumberedLines(1000));
  ProgramRun run(folder.path());
  run.FailPrinter(27, 1).FailPrinter(25);
  run.Keys("d").Keys("p").Snap().Keys(" ").Snap().Key(kEscapeKey).Snap().Key(kEnterKey).Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  ASSERT_EQ(run.Shots().size(), 3u);
  EXPECT_EQ(run.ShotAt(0).Text(22, 12, 59), " Touch <SPACE BAR> to go on, <ESC> to give up the printout ");
  EXPECT_EQ(run.ShotAt(1).Text(12, 1, 60), "   My sensors suggest that the printer is not operational.  ");
  EXPECT_EQ(run.ShotAt(2).Text(3, 1, 7), " Line 1") << "back in the viewer";
  ASSERT_EQ(run.Printouts().size(), 1u);
  EXPECT_TRUE(run.Printouts()[0].given_up);
  EXPECT_FALSE(run.Printouts()[0].complete);
  EXPECT_EQ(run.Printed(), "");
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

namespace fs = std::filesystem;

// Longer than one read of the disk (64 KiB), so that what is appended meanwhile could be read.
std::vector<std::string> LongLines() {
  std::vector<std::string> lines = NumberedLines(1500);
  for (std::string& line : lines) line.resize(60, '.');
  return lines;
}

struct Destination {
  const char* what;
  std::vector<std::string> lines;                    // of ECONOMIC.TXT
  std::function<void(const fs::path&)> prepare;      // given the folder, after the document is written
  std::function<std::string(const fs::path&)> name;  // KELDORA_PRINTER, given the folder
  bool refused;
  // The line the destination leaves at the end, given the folder.
  std::function<std::string(const fs::path&)> summary;
  std::function<void(const fs::path&, const ProgramRun&)> check;  // may be empty
};

// Bounded, so that a printout that fed on itself would end too, and show it.
std::string Appender(const fs::path& folder) {
  return "head -c 400000 >> '" + (folder / "ECONOMIC.TXT").string() + "'";
}

std::string Refusal(const fs::path& printer) {
  return "no printout appended to " + printer.string() + " (1 failed: it is the document being printed)";
}

// A printout never feeds on the document it copies, and it ends: a destination that is the
// document, by any name, is refused with the printer's fault and the document stays as it
// was; a command that appends to the document gets what it held when printing began, once;
// a file that reports no size is printed as far as a screen reads one, and the end of the run
// says when that was not all of it.
TEST(DocumentPrinting, APrintoutNeverFeedsOnItsDocumentAndEnds) {
  const std::size_t bound = std::size_t{8} << 20;
  const Destination destinations[] = {
      {"the document itself", NumberedLines(2), nullptr,
       [](const fs::path& f) { return (f / "ECONOMIC.TXT").string(); }, true,
       [](const fs::path& f) { return Refusal(f / "ECONOMIC.TXT"); }, nullptr},
      {"a link to the document", NumberedLines(2),
       [](const fs::path& f) { fs::create_symlink("ECONOMIC.TXT", f / "printer"); },
       [](const fs::path& f) { return (f / "printer").string(); }, true,
       [](const fs::path& f) { return Refusal(f / "printer"); }, nullptr},
      {"another name of the document", NumberedLines(2),
       [](const fs::path& f) { fs::create_hard_link(f / "ECONOMIC.TXT", f / "printer"); },
       [](const fs::path& f) { return (f / "printer").string(); }, true,
       [](const fs::path& f) { return Refusal(f / "printer"); }, nullptr},
      {"a command that appends to the document", LongLines(), nullptr,
       [](const fs::path& f) { return "|" + Appender(f); }, false,
       [](const fs::path& f) { return "1 printout sent to " + ShellWord(Appender(f)); },
       [](const fs::path& f, const ProgramRun&) {
         std::string original;
         for (const std::string& line : LongLines()) original += line + "\r\n";
         std::string printout = PrintedFrom(LongLines());
         printout.resize(printout.size() - 2);  // a command does not get the last line end
         const std::string now = ReadBytes(f / "ECONOMIC.TXT");
         EXPECT_EQ(now.size(), original.size() + printout.size());
         EXPECT_TRUE(now == original + printout) << "the document and one printout of it";
       }},
      {"a file with no size and no end", {},
       [](const fs::path& f) {
         fs::remove(f / "ECONOMIC.TXT");
         fs::create_symlink("/proc/self/pagemap", f / "ECONOMIC.TXT");
       },
       // Bounded too: a printout without an end breaks the pipe instead of running on.
       [](const fs::path& f) { return "|head -c 9000000 > '" + (f / "printout").string() + "'"; }, false,
       [](const fs::path& f) {
         return "1 printout sent to " + ShellWord("head -c 9000000 > '" + (f / "printout").string() + "'");
       },
       [bound](const fs::path& f, const ProgramRun& run) {
         const std::uintmax_t printed = fs::file_size(f / "printout");
         EXPECT_GE(printed, bound);
         EXPECT_LT(printed, bound + 4096);
         EXPECT_EQ(run.ExitNotes(), std::vector<std::string>{(f / "ECONOMIC.TXT").string() +
                                                             " reports no size: its printout was cut after 8 MiB"});
       }},
      {"a file with no size that ends", {},
       [](const fs::path& f) {
         fs::remove(f / "ECONOMIC.TXT");
         fs::create_symlink("/proc/self/status", f / "ECONOMIC.TXT");
       },
       [](const fs::path& f) { return (f / "printout").string(); }, false,
       [](const fs::path& f) { return "1 printout appended to " + (f / "printout").string(); },
       [](const fs::path& f, const ProgramRun& run) {
         EXPECT_NE(ReadBytes(f / "printout").find("\nPid:\t"), std::string::npos) << "all of it";
         EXPECT_TRUE(run.ExitNotes().empty());
       }},
  };
  for (const Destination& d : destinations) {
    SCOPED_TRACE(d.what);
    TempFolder folder;
    const fs::path& f = folder.path();
    folder.WriteLines("ECONOMIC.TXT", d.lines);
    if (d.prepare) d.prepare(f);
    const std::string before = d.refused ? ReadBytes(f / "ECONOMIC.TXT") : "";
    const std::unique_ptr<PrinterPort> printer = MakePrinterPort({d.name(f), false, true});
    ProgramRun run(f);
    run.UsePrinter(*printer).Keys("dp").Snap().Keys(std::string(10, ' ')).Key(kEnterKey).Keys("q").Run();
    if (!run.Ended()) {
      ADD_FAILURE() << "the program is still printing when the keys have run out";
      continue;
    }
    const bool trapped = run.ShotAt(0).Text(12, 1, 58) == "   My sensors suggest that the printer is not operational.";
    EXPECT_EQ(trapped, d.refused) << run.ShotAt(0).Dump();
    EXPECT_EQ(printer->Summary(), std::vector<std::string>{d.summary(f)});
    if (d.refused) {
      EXPECT_EQ(ReadBytes(f / "ECONOMIC.TXT"), before);
      EXPECT_TRUE(run.ExitNotes().empty());
    }
    if (d.check) d.check(f, run);
  }
}

}  // namespace
}  // namespace keldora::testing
