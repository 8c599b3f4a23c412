// Every screen that prints marks its printout, with its subject, around all of its bytes, so a
// printer command gets one run per printout and a PDF folder one file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/program_harness.h"

namespace keldora::testing {
namespace {

struct PrintingScreen {
  std::vector<std::string> keys;  // each a key text; "316\r" style entries are typed lines
  std::string subject;
};

const PrintingScreen kPrintingScreens[] = {
    {{"d", "p"}, "ECONOMIC CONSIDERATIONS"},
    {{"b", "p"}, "The Stainless Steel Family"},
    {{"b", "c", "p"}, "The Stainless Steel Family"},
    {{"j", "316\r", "p"}, "AISI 316"},
    {{"e", " ", "p"}, "NOMINAL COMPOSITION OF STAINLESS STEELS"},
    {{"c", "p"}, "CATEGORIES OF STAINLESS STEEL"},
    {{"g", "p"}, "SCALING TEMPERATURE IN AIR"},
    {{"t", "304\r", "p"}, "Weight Calculations for Alloy 304"},
};

TEST(PrintoutSubjects, EachPrintoutIsMarkedWithItsSubjectAroundAllItsBytes) {
  TempFolder folder;
  for (const char* name : {"YOVADATA", "ECONOMIC.TXT", "Select1.TXT", "Select2.TXT"})
    folder.CopyFromRunFolder(name);
  for (const PrintingScreen& screen : kPrintingScreens) {
    ProgramRun run(folder.path());
    for (const std::string& key : screen.keys) run.Keys(key);
    run.Run();
    ASSERT_EQ(run.Printouts().size(), 1u) << screen.subject;
    const PrintoutRecord& printout = run.Printouts().front();
    EXPECT_EQ(printout.subject, screen.subject);
    EXPECT_TRUE(printout.complete) << screen.subject;
    EXPECT_EQ(printout.begin, 0u) << screen.subject;
    EXPECT_EQ(printout.end, run.Printed().size()) << screen.subject;
    EXPECT_TRUE(run.Printed().ends_with("\f\r\n")) << screen.subject;
  }
}

// A document of three pages is one printout, however many form feeds it holds.
TEST(PrintoutSubjects, DocumentPagesAndRepeatsMakeOnePrintoutEach) {
  TempFolder folder;
  std::vector<std::string> lines(150, "line");
  folder.WriteLines("ECONOMIC.TXT", lines);
  ProgramRun run(folder.path());
  run.Keys("dpp").Run();
  ASSERT_EQ(run.Printouts().size(), 2u);
  EXPECT_EQ(run.Printouts()[0].end, run.Printouts()[1].begin);
  EXPECT_EQ(run.Printouts()[1].end, run.Printed().size());
}

}  // namespace
}  // namespace keldora::testing
