#include "alloys/alloy_sheet.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "grades/alloy_file_fixture.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

using Placed = std::vector<std::pair<int, std::string>>;  // column, text

// A body row of the frame: blanks between the side lines, the texts at their columns.
std::string FramedRow(const Placed& texts) {
  std::string row = "\xBA" + std::string(78, ' ') + "\xBA";
  for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
  return row;
}

// Rows 4 to 23 of the frame; rows not named are empty.
void ExpectBody(const Shot& shot, const std::map<int, Placed>& rows) {
  for (int row = 4; row <= 23; ++row) {
    const auto found = rows.find(row);
    EXPECT_EQ(shot.Row(row), FramedRow(found == rows.end() ? Placed{} : found->second))
        << "row " << row << "\n" << shot.Dump();
  }
}

// The sheet of each designation in turn, as it stands while the print offer waits.
std::vector<Shot> SheetsOf(const std::string& file, const std::vector<std::string>& typed) {
  TempFolder folder;
  folder.Write("YOVADATA", file);
  ProgramRun run(folder.path());
  run.Keys("j");
  for (const std::string& designation : typed) run.Line(designation).Snap().Keys(" ");
  run.Line("0").Keys("q").Run();
  EXPECT_TRUE(run.Ended());
  EXPECT_EQ(run.Shots().size(), typed.size());
  return run.Shots();
}

const std::string kConductivityUnit = "Thermal Cond. in Btu/hr/ft/\xF8" "F";

const std::string kFooter =
    "For standard tolerances on product forms, see the individual specifications";

TEST(Sheet, AlloyWithEveryValueFillsRowsSevenToTwentyThree) {
  const Shot shot = SheetsOf(FileOf({FullAlloy()}), {"316"}).at(0);
  ExpectBody(shot, {
      {4, {{4, "Common Name: Type 316 Stainless    "}, {39, "UNS"}, {42, ": S31600        "}}},
      {5, {{39, kConductivityUnit}}},
      {6, {{8, "Mechanical Properties                   Physical Properties"}}},
      {7, {{4, "Tensile Strength   85,000 psi"}, {39, "Density                    .290 lb/in3"}}},
      {8, {{4, "Yield Strength     35,000 psi"}, {39, "Electrical Res.         444 Ohm-CMF"}}},
      {9, {{4, "Elongation             55 %"},
           {39, "Service Temp.           870\xF8" "C    1,598\xF8" "F"}}},
      {10, {{4, "Reduction of Area      70 % "}, {39, "Modulus of Elasticity    28.0 X 10^6 psi"}}},
      {11, {{4, "Brinell Hardness      150"}, {39, "Coef. of Exp. 0-200\xF8" "F     8.9 X 10-6"}}},
      {12, {{4, "Impact Strength       110 ft-lb"},
            {39, "Coef. of Exp. 0-1000\xF8" "F   10.2 X 10-6"}}},
      {13, {{4, "Endurance Limits   39,000 psi"}, {39, "Specific Heat            12 BTU/lb/\xF8" "F"}}},
      {14, {{39, "Thermal Cond. @ 200\xF8" "F     9.40"}}},
      // The welding block covers the middle of the 500 degree line.
      {15, {{4, "  Chemical Composition"}, {39, "Thermal C"}, {48, "Welding Filler Metal"},
            {68, "0"}}},
      {16, {{4, "Ni   12.00        Cr   17.00"}, {49, "Rods:        E 316"}}},
      {17, {{4, "C     0.08 max"}, {22, "Mo    2.50"}, {49, "Mig/Tig:    ER 316   "}}},
      {18, {{4, "Mn    2.00 max    Si    1.00 max"}}},
      {19, {{4, "P     0.045 max   S     0.030 max"}}},
      {20, {{4, "N 0.10 max                    "}}},
      {22, {{4, "Typical Application: Chemical process equipment    "}}},
      {23, {{4, kFooter}}},
  });
  EXPECT_EQ(shot.Text(2, 4, 10), "12-22-2026");
  EXPECT_EQ(shot.Text(2, 30, 24), "Keldora - Typical Values");
  EXPECT_EQ(shot.Text(2, 70, 8), "09:30:00");
  EXPECT_NE(shot.Row(25).find("\xB0\xB1\xB2  Touch <P> to Print, <M> minimums, <X> names, <SPACE BAR> to go on  \xB2\xB1\xB0"), std::string::npos) << shot.Row(25);
  struct Colour {
    int row, column, foreground;
  };
  const Colour colours[] = {{2, 30, 15}, {4, 4, 7},  {4, 39, 15}, {4, 41, 15}, {4, 42, 7},
                            {6, 8, 15},  {6, 48, 15}, {7, 4, 7},  {7, 39, 7},  {15, 4, 15},
                            {15, 48, 15}, {16, 49, 7}, {22, 4, 15}, {22, 25, 7}, {23, 4, 7}};
  for (const Colour& colour : colours) {
    EXPECT_EQ(shot.Foreground(colour.row, colour.column), colour.foreground)
        << "row " << colour.row << ", column " << colour.column;
    EXPECT_EQ(shot.Background(colour.row, colour.column), 1);
  }
}

TEST(Sheet, FooterStaysOnRowTwentyThreeWithoutApplication) {
  AlloyRow alloy = FullAlloy();
  alloy.TypicalApplication = "";
  const Shot shot = SheetsOf(FileOf({alloy}), {"316"}).at(0);
  EXPECT_EQ(shot.Row(22), FramedRow({})) << shot.Dump();
  EXPECT_EQ(shot.Row(23), FramedRow({{4, kFooter}}));
}

TEST(Sheet, ShortMechanicalColumnLetsLaterLinesOverwrite) {
  AlloyRow alloy = FullAlloy();
  for (float AlloyRow::*member : {&AlloyRow::Elongation, &AlloyRow::ReductionOfArea,
                                  &AlloyRow::BrinellHardness, &AlloyRow::ImpactStrength,
                                  &AlloyRow::EnduranceLimit})
    alloy.*member = 0;
  alloy.FillerMetal = "308";
  alloy.TypicalApplication = "Furnace parts and heat shields";
  const Shot shot = SheetsOf(FileOf({alloy}), {"316"}).at(0);
  ExpectBody(shot, {
      {4, {{4, "Common Name: Type 316 Stainless    "}, {39, "UNS"}, {42, ": S31600        "}}},
      {5, {{39, kConductivityUnit}}},
      {6, {{8, "Mechanical Properties                   Physical Properties"}}},
      {7, {{4, "Tensile Strength   85,000 psi"}, {39, "Density                    .290 lb/in3"}}},
      {8, {{4, "Yield Strength     35,000 psi"}, {39, "Electrical Res.         444 Ohm-CMF"}}},
      {9, {{39, "Service Temp.           870\xF8" "C    1,598\xF8" "F"}}},
      {10, {{4, "  Chemical Composition"}, {39, "Modulus of Elasticity    28.0 X 10^6 psi"}}},
      {11, {{4, "Ni   12.00        Cr   17.00"}, {39, "Coef. of Exp. 0-200\xF8" "F     8.9 X 10-6"}}},
      {12, {{4, "C     0.08 max"}, {22, "Mo    2.50"},
            {39, "Coef. of Exp. 0-1000\xF8" "F   10.2 X 10-6"}}},
      {13, {{4, "Mn    2.00 max    Si    1.00 max"},
            {39, "Specific Heat            12 BTU/lb/\xF8" "F"}}},
      {14, {{4, "P     0.045 max   S     0.030 max"}, {39, "Thermal Cond. @ 200\xF8" "F     9.40"}}},
      {15, {{4, "N 0.10 max                    "}, {39, "Thermal C"}, {48, "Welding Filler Metal"},
            {68, "0"}}},
      {16, {{49, "Rods:        E 308"}}},
      // The application's last six characters cover "Mig/Ti".
      {17, {{4, "Typical Application: Furnace parts and heat shields"}, {55, "g:    ER 308   "}}},
      {19, {{4, kFooter}}},
  });
}

// An alloy with nothing but the value tested, at the constant and one step above it (the
// next single, or the next integer for the two 16-bit fields).
struct ThresholdCase {
  float AlloyRow::*member;
  float constant;
  int row, column;
  std::string shown;
  float above = std::nextafter(constant, 2.0f);
};

TEST(Sheet, ValuesShowOnlyAboveTheirConstant) {
  const ThresholdCase cases[] = {
      {&AlloyRow::TensileStrength, 1.0f, 7, 4, "Tensile Strength        1 psi"},
      {&AlloyRow::YieldStrength, 1.0f, 7, 4, "Yield Strength          1 psi"},
      {&AlloyRow::Elongation, 1.0f, 7, 4, "Elongation              1 %"},
      {&AlloyRow::ReductionOfArea, 1.0f, 7, 4, "Reduction of Area       2 % ", 2.0f},
      {&AlloyRow::BrinellHardness, 1.0f, 7, 4, "Brinell Hardness        2", 2.0f},
      {&AlloyRow::ImpactStrength, 1.0f, 7, 4, "Impact Strength         1 ft-lb"},
      {&AlloyRow::EnduranceLimit, 1.0f, 7, 4, "Endurance Limits        1 psi"},
      {&AlloyRow::Density, 0.05f, 7, 39, "Density                    .050 lb/in3"},
      {&AlloyRow::ElectricalResistivity, 1.0f, 7, 39, "Electrical Res.           1 Ohm-CMF"},
      {&AlloyRow::ServiceTemperature, 1.0f, 7, 39,
       "Service Temp.             1\xF8" "C       34\xF8" "F"},
      {&AlloyRow::ElasticModulus, 1.0f, 7, 39, "Modulus of Elasticity     1.0 X 10^6 psi"},
      {&AlloyRow::ExpansionCoef200, 1.0f, 7, 39, "Coef. of Exp. 0-200\xF8" "F     1.0 X 10-6"},
      {&AlloyRow::ExpansionCoef1000, 1.0f, 7, 39, "Coef. of Exp. 0-1000\xF8" "F    1.0 X 10-6"},
      {&AlloyRow::SpecificHeat, 1.0f, 7, 39, "Specific Heat             1 BTU/lb/\xF8" "F"},
      {&AlloyRow::ThermalConductivity200, 1.0f, 7, 39, "Thermal Cond. @ 200\xF8" "F     1.00"},
      {&AlloyRow::ThermalConductivity500, 1.0f, 7, 39, "Thermal Cond. @ 500\xF8" "F     1.00"},
      // With no mechanical line the carbon row is row 10.
      {&AlloyRow::Molybdenum, 0.01f, 10, 22, "Mo    0.01"},
  };
  for (const ThresholdCase& test : cases) {
    AlloyRow at = Designated("AT");
    at.*test.member = test.constant;
    AlloyRow above = Designated("ABOVE");
    above.*test.member = test.above;
    const std::vector<Shot> shots = SheetsOf(FileOf({at, above}), {"AT", "ABOVE"});
    const int length = static_cast<int>(test.shown.size());
    EXPECT_EQ(shots.at(0).Text(test.row, test.column, length), std::string(test.shown.size(), ' '))
        << test.shown << "\n" << shots.at(0).Dump();
    EXPECT_EQ(shots.at(1).Text(test.row, test.column, length), test.shown) << shots.at(1).Dump();
  }
}

// The conductivities' unit stands whole on row 5, above the physical column, whenever a
// conductivity is shown; no line below the column moves for it.
TEST(Sheet, ConductivityUnitStandsAboveThePhysicalColumn) {
  struct Case {
    float at_200, at_500;
    std::string row_5, row_8;
  };
  const Case cases[] = {
      {9.4f, 0, kConductivityUnit, ""},
      {0, 12.4f, kConductivityUnit, ""},
      {9.4f, 12.4f, kConductivityUnit, "Thermal Cond. @ 500\xF8" "F    12.40"},
      {0, 0, "", ""},
  };
  for (const Case& test : cases) {
    AlloyRow alloy = Designated("TC");
    alloy.ThermalConductivity200 = test.at_200;
    alloy.ThermalConductivity500 = test.at_500;
    const Shot shot = SheetsOf(FileOf({alloy}), {"TC"}).at(0);
    EXPECT_EQ(shot.Row(5), FramedRow({{39, test.row_5}})) << shot.Dump();
    EXPECT_EQ(shot.Text(8, 39, 41), FramedRow({{39, test.row_8}}).substr(38, 41)) << shot.Dump();
    EXPECT_EQ(shot.Foreground(5, 39), 7);
  }
}

TEST(Sheet, FahrenheitIsSinglePrecisionAtEachStep) {
  // 10.8333321 x 1.8 is 19.4999981 in single precision, plus 32 gives 51.5, which shows as
  // 52; the same sum taken in double precision stays below 51.5.
  const std::pair<float, std::string> cases[] = {
      {870.0f, "Service Temp.           870\xF8" "C    1,598\xF8" "F"},
      {10.8333321f, "Service Temp.            11\xF8" "C       52\xF8" "F"},
  };
  for (const auto& [celsius, line] : cases) {
    AlloyRow alloy = Designated("HOT");
    alloy.ServiceTemperature = celsius;
    const Shot shot = SheetsOf(FileOf({alloy}), {"HOT"}).at(0);
    EXPECT_EQ(shot.Text(7, 39, static_cast<int>(line.size())), line) << shot.Dump();
  }
}

// Texts written into a record as raw bytes, to reach codes below the blank.
struct TextCase {
  std::size_t offset;
  std::string bytes;
  bool shown;
};

std::string FileOfTexts(const std::vector<TextCase>& cases) {
  std::string file;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Record record = EncodeAlloyRecord(Designated("T" + std::to_string(i)));
    std::memcpy(record.data() + cases[i].offset, cases[i].bytes.data(), cases[i].bytes.size());
    file += RecordBytes(record);
  }
  return file;
}

void ExpectTextCases(const std::vector<TextCase>& cases, int row, int column,
                     const std::string& shown) {
  std::vector<std::string> typed;
  for (std::size_t i = 0; i < cases.size(); ++i) typed.push_back("T" + std::to_string(i));
  const std::vector<Shot> shots = SheetsOf(FileOfTexts(cases), typed);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string expected = cases[i].shown ? shown : std::string(shown.size(), ' ');
    EXPECT_EQ(shots.at(i).Text(row, column, static_cast<int>(shown.size())), expected)
        << "case " << i << "\n" << shots.at(i).Dump();
  }
}

TEST(Sheet, TextsShowOnlyWhenTheyCompareGreater) {
  constexpr std::size_t kUns = 26, kFiller = 35, kApplication = 77;
  using namespace std::string_literals;
  ExpectTextCases({{kUns, "         ", true},
                   {kUns, "\0S31600  "s, false},
                   {kUns, "  \0S3160 "s, false},
                   {kUns, "   \0S316 "s, true}},
                  4, 39, "UNS");
  ExpectTextCases({{kFiller, "      ", false},
                   {kFiller, "1     ", true},  // longer than "1", so greater
                   {kFiller, "0308  ", false},
                   {kFiller, " 308  ", false},
                   {kFiller, "308   ", true},
                   {kFiller, "\0\0\0\0\0\0"s, false}},
                  15, 48, "Welding Filler Metal");
  ExpectTextCases({{kApplication, std::string(30, ' '), false},
                   {kApplication, "A" + std::string(29, ' '), true},
                   {kApplication, "  \0"s + std::string(27, 'x'), false}},
                  15, 4, "Typical Application: ");
}

TEST(Sheet, ZeroRecordShowsOnlyTheComposition) {
  const Shot shot = SheetsOf(RecordBytes(ZeroRecordNamed("ZERO")), {"zero"}).at(0);
  const std::string nul(30, '\0');
  ExpectBody(shot, {
      {4, {{4, "Common Name: " + nul.substr(0, 20) + "  "}}},
      {6, {{8, "Mechanical Properties                   Physical Properties"}}},
      {8, {{4, "  Chemical Composition"}}},
      {9, {{4, "Ni    0.00        Cr    0.00"}}},
      {10, {{4, "C     0.00 max"}}},
      {11, {{4, "Mn    0.00 max    Si    0.00 max"}}},
      {12, {{4, "P     0.000 max   S     0.000 max"}}},
      {13, {{4, nul}}},
      {16, {{4, kFooter}}},
  });
}

TEST(Sheet, PrintsOnPThenPicksAgainAndZeroEndsAtOnce) {
  TempFolder folder;
  folder.Write("YOVADATA", FileOf({FullAlloy()}));
  ProgramRun run(folder.path());
  run.Keys("j").Line("316").Keys("p").Snap().Line("316").Keys("0").Snap().Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  const Shot& picker = run.ShotAt(0);
  EXPECT_NE(picker.printed_before, 0u);
  EXPECT_EQ(picker.Text(4, 2, 31), " Alloys on file are as follows:") << picker.Dump();
  EXPECT_EQ(picker.Row(2), std::string(80, ' ')) << "the picker runs on a cleared screen";
  // The 0 at the print offer ends the picker before it draws: the menu takes the next key.
  const Shot& menu = run.ShotAt(1);
  EXPECT_EQ(menu.Text(2, 38, 7), "Keldora") << menu.Dump();
  EXPECT_EQ(run.Printed().size(), picker.printed_before) << "printed once";
}

TEST(Sheet, ComparableNameIsNotedAndXListsEveryName) {
  ProgramRun run(RunFolder());
  run.Keys("j").Line("S31803").Snap().Keys("x").Snap().Keys(" ").Snap().Run();
  const Shot& sheet = run.ShotAt(0);
  int noted = 0;
  for (int row = 4; row <= 23; ++row)
    if (sheet.Text(row, 4, 35) == "S31803 is comparable, not identical") noted = row;
  EXPECT_NE(noted, 0) << sheet.Dump();
  EXPECT_NE(sheet.Row(25).find("<X> names"), std::string::npos) << sheet.Dump();
  const Shot& names = run.ShotAt(1);
  EXPECT_EQ(names.Text(4, 4, 10), "Grade 2205") << names.Dump();
  int listed = 0;
  for (int row = 6; row <= 23; ++row)
    if (names.Text(row, 4, 21) == "UNS           S31803 ") listed = row;
  ASSERT_NE(listed, 0) << names.Dump();
  EXPECT_EQ(names.Text(listed, 40, 30), "comparable: S31803 has lower N");
  EXPECT_EQ(run.ShotAt(2).Text(noted, 4, 35), "S31803 is comparable, not identical") << "the sheet again";
}

// The designations of the bundled alloy file, in record order.
std::vector<std::string> BundledDesignations() {
  std::ifstream file(RunFolder() / "YOVADATA", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> designations;
  for (std::size_t at = 0; at + 512 <= bytes.size() && designations.size() < 27; at += 512) {
    std::string designation = bytes.substr(at + 20, 6);
    designation.erase(designation.find_last_not_of(' ') + 1);
    designations.push_back(designation);
  }
  return designations;
}

TEST(BundledSheets, EveryAlloyShowsAndPrintsWithoutOverflow) {
  const std::vector<std::string> designations = BundledDesignations();
  ASSERT_EQ(designations.size(), 27u);
  TempFolder folder;
  folder.CopyFromRunFolder("YOVADATA");
  ProgramRun run(folder.path());
  run.Keys("J");
  for (const std::string& designation : designations) run.Line(designation).Snap().Keys("p");
  run.Line("0").Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  ASSERT_EQ(run.Shots().size(), designations.size());
  const std::string printed = run.Printed();
  std::size_t page_start = 0;
  for (std::size_t i = 0; i < designations.size(); ++i) {
    const Shot& shot = run.ShotAt(i);
    EXPECT_EQ(shot.Text(2, 30, 24), "Keldora - Typical Values") << designations[i] << "\n"
                                                                << shot.Dump();
    for (int row = 4; row <= 23; ++row)
      EXPECT_FALSE(HasOverflowMark(shot.Row(row)))
          << designations[i] << ", row " << row << "\n" << shot.Dump();
    const std::size_t page_end = printed.find("\f\r\n", page_start);
    ASSERT_NE(page_end, std::string::npos) << designations[i];
    const std::string page = printed.substr(page_start, page_end - page_start);
    EXPECT_FALSE(HasOverflowMark(page)) << designations[i] << "\n" << page;
    page_start = page_end + 3;
  }
  EXPECT_EQ(page_start, printed.size());
}

}  // namespace
}  // namespace keldora::testing
