#include "alloys/printed_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "grades/alloy_file_fixture.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

// What the printer receives: every line with CR LF, then the form feed and its line end.
std::string Page(const std::vector<std::string>& lines) {
  std::string page;
  for (const std::string& line : lines) page += line + "\r\n";
  return page + "\f\r\n";
}

const std::string kTop = "\xC9" + std::string(14, '\xCD') + "\xCB" + std::string(50, '\xCD') +
                         "\xCB" + std::string(12, '\xCD') + "\xBB";
const std::string kTitle = "\xBA  12-22-2026  \xBA     From YOVA Keldora" + std::string(28, ' ') +
                           "\xBA  09:30:00  \xBA";
const std::string kBottom = "\xC8" + std::string(14, '\xCD') + "\xCA" + std::string(50, '\xCD') +
                            "\xCA" + std::string(12, '\xCD') + "\xBC";

// The header: the channel ends each 80-column row by itself; after the last the program's
// own line end gives an empty line.
std::vector<std::string> Header() { return {"", kTop, kTitle, kBottom, "", ""}; }

std::vector<std::string> Lines(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

struct Printout {
  std::string printed;
  std::string header_title;
  std::vector<Shot> shots;
};

// Picks each designation in turn, prints its sheet and ends at the main menu.
Printout PrintSheetsOf(const std::string& file, const std::vector<std::string>& typed,
                       int failing_sends = 0) {
  TempFolder folder;
  folder.Write("YOVADATA", file);
  ProgramRun run(folder.path());
  if (failing_sends > 0) run.FailPrinter(27, failing_sends);
  run.Keys("j");
  for (const std::string& designation : typed) {
    run.Line(designation).Keys("p");
    for (int i = 0; i < failing_sends; ++i) run.Snap().Keys(" ");
  }
  run.Line("0").Snap().Keys("q").Run();
  EXPECT_TRUE(run.Ended());
  Printout printout{run.Printed(), "", run.Shots()};
  if (!run.Shots().empty()) printout.header_title = run.Shots().back().Text(2, 38, 7);
  return printout;
}

const std::vector<std::string> kFullBody = {
    "   Common Name: Type 316 Stainless        Unified code: S31600        ",
    "",
    "MECHANICAL PROPERTIES",
    "",
    "   Tensile Strength      85,000 psi",
    "   Yield Strength        35,000 psi",
    "   Elongation                55 %",
    "   Reduction of Area         70 % ",
    "   Brinell Hardness         150",
    "   Impact Strength          110 ft-lb",
    "   Endurance Limits      39,000 psi",
    "",
    "",
    "PHYSICAL PROPERTIES",
    "",
    "   Density                    .290 lb/in3",
    "   Electrical Res.         444 Ohm-CMF",
    "   Service Temp.           870\xF8" "C    1,598\xF8" "F",
    "   Modulus of Elasticity    28.0 X 10^6 psi",
    "   Coef. of Exp. 0-200\xF8" "F     8.9 X 10-6",
    "   Coef. of Exp. 0-1000\xF8" "F   10.2 X 10-6",
    "   Specific Heat            12 BTU/lb/\xF8" "F",
    "   Thermal Cond. @ 200\xF8" "F     9.40 Btu/hr/ft/\xF8" "F",
    "   Thermal Cond. @ 500\xF8" "F   12.40 Btu/hr/ft/\xF8" "F",
    "",
    "",
    "CHEMICAL COMPOSITION",
    "",
    "   Ni   12.00",
    "   Cr   17.00",
    "   C     0.08 max",
    "   Mo    2.50",
    "   Mn    2.00",
    "   Si    1.00 max",
    "   S     0.030 max",
    "   P     0.045 max",
    "   Others N 0.10 max                    ",
    "",
    "",
    "WELDING FILLER METAL",
    "",
    "   Mig/Tig:    ER 316   ",
    "   Rods:        E 316   ",
    "",
    "",
    "Typical Application: Chemical process equipment    ",
};

TEST(PrintedSheet, AlloyWithEveryValuePrintsFiftyTwoLines) {
  const Printout printout = PrintSheetsOf(FileOf({FullAlloy()}), {"316"});
  EXPECT_EQ(printout.printed, Page(Lines(Header(), kFullBody)));
  std::size_t line_ends = 0;
  for (std::size_t at = printout.printed.find("\r\n"); at < printout.printed.find('\f');
       at = printout.printed.find("\r\n", at + 2))
    ++line_ends;
  EXPECT_EQ(line_ends, 52u);
  EXPECT_EQ(printout.header_title, "Keldora");
}

TEST(PrintedSheet, ZeroRecordPrintsTitlesFixedLinesAndCodeZeroTexts) {
  const std::string nul(30, '\0');
  const Printout printout = PrintSheetsOf(RecordBytes(ZeroRecordNamed("ZERO")), {"ZERO"});
  EXPECT_EQ(printout.printed,
            Page(Lines(Header(),
                       {"   Common Name: " + nul.substr(0, 20) + "      Unified code: " +
                            nul.substr(0, 9) + "     ",
                        "", "MECHANICAL PROPERTIES", "", "", "", "PHYSICAL PROPERTIES", "", "", "",
                        "CHEMICAL COMPOSITION", "", "   Ni    0.00", "   Cr    0.00",
                        "   C     0.00 max", "   Others " + nul, "", "", "WELDING FILLER METAL",
                        "", "   Mig/Tig:    ER " + nul.substr(0, 6),
                        "   Rods:        E " + nul.substr(0, 6), "", "",
                        "Typical Application: " + nul})));
}

// Each line at its constant on the first page and one step above it on the second.
struct PrintedThreshold {
  float AlloyRow::*member;
  float constant;
  std::string line;
  float above = std::nextafter(constant, 2.0f);
};

TEST(PrintedSheet, ValuesPrintOnlyAboveTheirConstant) {
  const PrintedThreshold cases[] = {
      {&AlloyRow::TensileStrength, 1.0f, "   Tensile Strength           1 psi"},
      {&AlloyRow::YieldStrength, 1.0f, "   Yield Strength             1 psi"},
      {&AlloyRow::Elongation, 1.0f, "   Elongation                 1 %"},
      {&AlloyRow::ReductionOfArea, 1.0f, "   Reduction of Area          2 % ", 2.0f},
      {&AlloyRow::BrinellHardness, 1.0f, "   Brinell Hardness           2", 2.0f},
      {&AlloyRow::ImpactStrength, 1.0f, "   Impact Strength            1 ft-lb"},
      {&AlloyRow::EnduranceLimit, 1.0f, "   Endurance Limits           1 psi"},
      {&AlloyRow::Density, 0.05f, "   Density                    .050 lb/in3"},
      {&AlloyRow::ElectricalResistivity, 1.0f, "   Electrical Res.           1 Ohm-CMF"},
      {&AlloyRow::ServiceTemperature, 1.0f,
       "   Service Temp.             1\xF8" "C       34\xF8" "F"},
      {&AlloyRow::ElasticModulus, 1.0f, "   Modulus of Elasticity     1.0 X 10^6 psi"},
      {&AlloyRow::ExpansionCoef200, 1.0f, "   Coef. of Exp. 0-200\xF8" "F     1.0 X 10-6"},
      {&AlloyRow::ExpansionCoef1000, 1.0f, "   Coef. of Exp. 0-1000\xF8" "F    1.0 X 10-6"},
      {&AlloyRow::SpecificHeat, 1.0f, "   Specific Heat             1 BTU/lb/\xF8" "F"},
      {&AlloyRow::ThermalConductivity200, 1.0f,
       "   Thermal Cond. @ 200\xF8" "F     1.00 Btu/hr/ft/\xF8" "F"},
      {&AlloyRow::ThermalConductivity500, 1.0f,
       "   Thermal Cond. @ 500\xF8" "F    1.00 Btu/hr/ft/\xF8" "F"},
      {&AlloyRow::Molybdenum, 0.01f, "   Mo    0.01"},
      {&AlloyRow::Manganese, 0.01f, "   Mn    0.01"},
      {&AlloyRow::Silicon, 0.01f, "   Si    0.01 max"},
      {&AlloyRow::Sulfur, 0.01f, "   S     0.010 max"},
      {&AlloyRow::Phosphorus, 0.01f, "   P     0.010 max"},
  };
  for (const PrintedThreshold& test : cases) {
    AlloyRow at = Designated("AT");
    at.*test.member = test.constant;
    AlloyRow above = Designated("ABOVE");
    above.*test.member = test.above;
    const std::string printed = PrintSheetsOf(FileOf({at, above}), {"AT", "ABOVE"}).printed;
    const std::size_t page_end = printed.find('\f');
    ASSERT_NE(page_end, std::string::npos);
    const std::string first = printed.substr(0, page_end), second = printed.substr(page_end);
    EXPECT_EQ(first.find("\r\n" + test.line + "\r\n"), std::string::npos) << test.line;
    EXPECT_NE(second.find("\r\n" + test.line + "\r\n"), std::string::npos) << test.line;
  }
}

TEST(PrintedSheet, LinesRefusedByThePrinterAreLostWholeAndThePrintoutGoesOn) {
  // Six refused sends: the empty line, the three frame rows, the empty line after them and
  // the names line, each once, each with its own message.
  const Printout printout = PrintSheetsOf(FileOf({FullAlloy()}), {"316"}, 6);
  ASSERT_EQ(printout.shots.size(), 7u);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(printout.shots.at(i).Text(10, 1, 49), "   Your printer tells me that it is out of paper.")
        << "message " << i << "\n" << printout.shots.at(i).Dump();
  EXPECT_EQ(printout.printed,
            Page(std::vector<std::string>(kFullBody.begin() + 1, kFullBody.end())));
}

}  // namespace
}  // namespace keldora::testing
