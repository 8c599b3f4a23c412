#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/program_harness.h"
#include "tables/table_fixture.h"

namespace keldora::testing {
namespace {

struct PlacedLine {
  int row, column;
  std::string text;
  int foreground;
};

const std::vector<PlacedLine> kScreenLines = {
    {5, 4, "I.   Austenitic", 15},
    {5, 19, " - A family of alloys containing Chromium and Nickel (or", 7},
    {6, 6, "Manganese and Nitrogen) generally built around the type 302 chemistry", 7},
    {7, 6, "of 18% Cr, 8% Ni, and balance mostly Fe.  These alloys are not hardenable", 7},
    {8, 6, "by heat treatment.", 7},
    {10, 4, "II.  Ferritic", 15},
    {10, 17, " - This group of alloys generally containing only Chromium, ", 7},
    {11, 6, "with the balance mostly Fe, are based upon the type 430 composition of", 7},
    {12, 6, "17% Cr.  These alloys are somewhat less ductile than the austenitic types", 7},
    {13, 6, "and again are not hardenable by heat treatment.", 7},
    {15, 4, "III. Martensitic", 15},
    {15, 20, " - The members of this family of stainless steels may be", 7},
    {16, 6, "hardened and tempered just like alloy steels.  Their basic building block", 7},
    {17, 6, "is type 410 which consists of 12% Cr, 0.12% C, and balance mostly Fe.", 7},
    {19, 4, "IV.  Precipitation-Hardening", 15},
    {19, 32, " - These alloys generally contain Cr and less", 7},
    {20, 6, "than 8% Ni, with other elements in small amounts.  As the name implies,", 7},
    {21, 6, "they are hardenable by heat treatment.", 7},
};

const std::string kPrintedBody =
    "I.   Austenitic - A family of alloys containing Chromium and Nickel (or\r\n"
    "  Manganese and Nitrogen) generally built around the type 302 chemistry\r\n"
    "  of 18% Cr, 8% Ni, and balance mostly Fe.  These alloys are not hardenable\r\n"
    "  by heat treatment.\r\n"
    "\r\n"
    "II.  Ferritic - This group of alloys generally containing only Chromium, \r\n"
    "  with the balance mostly Fe, are based upon the type 430 composition of\r\n"
    "  17% Cr.  These alloys are somewhat less ductile than the austenitic types\r\n"
    "  and again are not hardenable by heat treatment.\r\n"
    "\r\n"
    "III. Martensitic - The members of this family of stainless steels may be\r\n"
    "  hardened and tempered just like alloy steels.  Their basic building block\r\n"
    "  is type 410 which consists of 12% Cr, 0.12% C, and balance mostly Fe.\r\n"
    "\r\n"
    "IV.  Precipitation-Hardening - These alloys generally contain Cr and less\r\n"
    "  than 8% Ni, with other elements in small amounts.  As the name implies,\r\n"
    "  they are hardenable by heat treatment.\r\n"
    "\f\r\n";

std::string DateLine(const std::string& date) {
  return "Printed " + date + std::string(53, ' ') + "YOVA\r\n";
}

// Everything after the date line.
std::string PageAfterDate() {
  return "\r\n" + std::string(80, '~') + "\r\n\r\n\r\n\r\n" + std::string(22, ' ') +
         "CATEGORIES OF STAINLESS STEEL\r\n\r\n" + kPrintedBody;
}

TEST(Categories, FramedScreenWithTheFourFamilies) {
  AlloyFolder alloys;
  ProgramRun run(alloys.Path());
  run.Keys("c").Snap().Keys(" ").Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& shot = run.ShotAt(0);

  std::vector<std::string> body(25, std::string(78, ' '));
  for (const PlacedLine& line : kScreenLines)
    body[line.row].replace(line.column - 2,
                                                      line.text.size(), line.text);
  for (int row = 4; row <= 23; ++row)
    EXPECT_EQ(shot.Row(row), "\xBA" + body[row] + "\xBA")
        << "row " << row << "\n" << shot.Dump();
  for (const PlacedLine& line : kScreenLines) {
    EXPECT_EQ(shot.Foreground(line.row, line.column + 1), line.foreground) << line.text;
    EXPECT_EQ(shot.Background(line.row, line.column + 1), 1) << line.text;
  }
  EXPECT_EQ(shot.Text(2, 4, 10), "12-22-2026");
  EXPECT_EQ(shot.Text(2, 26, 32), " CATEGORIES OF STAINLESS STEELS ");
  EXPECT_EQ(shot.Foreground(2, 27), 15);
  EXPECT_EQ(shot.Text(25, 14, 7), "\xB0\xB1\xB2  To");
  EXPECT_EQ(run.Printed(), "");
}

TEST(Categories, DatesAreReadWhenDrawnAndWhenPrinted) {
  AlloyFolder alloys;
  ProgramRun run(alloys.Path());
  run.StartAt({2026, 12, 22, 23, 59, 58, 0});
  run.Keys("c").Snap().Idle(3).Keys("P").Keys("c").Snap().Keys(" ").Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ShotAt(0).Text(2, 4, 10), "12-22-2026");
  EXPECT_EQ(run.Printed(), DateLine("12-23-2026") + PageAfterDate());
  EXPECT_EQ(run.ShotAt(1).Text(2, 4, 10), "12-23-2026") << "start-up's date is 12-22";
}

TEST(Categories, FailedLineIsMissingAndPrintingGoesOn) {
  AlloyFolder alloys;
  ProgramRun run(alloys.Path());
  run.FailPrinter(27, 1).Keys("c").Keys("p").Snap().Keys(" ").Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.ShotAt(0).Text(10, 1, 49), "   Your printer tells me that it is out of paper.");
  EXPECT_EQ(run.Printed(), PageAfterDate()) << "the date line is lost whole";
}

}  // namespace
}  // namespace keldora::testing
