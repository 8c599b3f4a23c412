// Several designations at the picker: how a typed line is read, and the comparison screen and
// printout it opens.
#include "alloys/comparison.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "grades/alloy_file_fixture.h"
#include "support/program_harness.h"
#include "support/screen_picture.h"

namespace keldora::testing {
namespace {

// 316 with every value; 304 ties it on strength and has no impact value; 2205 is stronger,
// has nitrogen in its designations and leaves most physical values out.
AlloyRow Type304() {
  AlloyRow row = FullAlloy();
  row.CommonName = "Type 304 Stainless";
  row.AisiType = "304";
  row.UnsNumber = "S30400";
  row.FillerMetal = "308";
  row.Elongation = 60;
  row.BrinellHardness = 149;
  row.ImpactStrength = 0;
  row.EnduranceLimit = 35000;
  row.ElectricalResistivity = 433;
  row.ServiceTemperature = 925;
  row.ExpansionCoef200 = 9.6f;
  row.ThermalConductivity500 = 10.6f;
  row.Nickel = 9.25f;
  row.Chromium = 19;
  row.Molybdenum = 0;
  row.OtherElements = "";
  return row;
}

AlloyRow Duplex2205() {
  AlloyRow row;
  row.CommonName = "Duplex 2205";
  row.AisiType = "2205";
  row.UnsNumber = "S32205";
  row.TensileStrength = 125000;
  row.YieldStrength = 90000;
  row.Elongation = 28;
  row.Density = 0.283f;
  row.ElasticModulus = 29;
  row.ExpansionCoef200 = 7.5f;
  row.ThermalConductivity200 = 8.7f;
  row.Nickel = 5.5f;
  row.Chromium = 22.5f;
  row.Molybdenum = 3.25f;
  row.Carbon = 0.03f;
  row.Manganese = 2;
  row.Phosphorus = 0.03f;
  row.Sulfur = 0.02f;
  row.Silicon = 1;
  row.OtherElements = "N 0.14-0.20, Cu optional";
  return row;
}

AlloyRow Specific(AlloyRow row) {
  row.SpecificHeat = 0.12f;
  return row;
}

const char kDesignations[] =
    "Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames\n"
    "316\tS31600\t1.4401\tX5CrNiMo17-12-2\t0\n"
    "304\tS30400\t1.4301\tX5CrNi18-10\t0\n"
    "2205\tS32205\t1.4462\tX2CrNiMoN22-5-3\t0.17\tDuplex 2205\n"
    "410\tS41000\t1.4006\tX12Cr13\t0\n"
    "430\tS43000\t1.4016\tX6Cr17\t0\n";

void WriteGrades(const TempFolder& folder) {
  WriteAlloyFile(folder, {Specific(FullAlloy()), Specific(Type304()), Duplex2205(), Designated("410"),
                          Designated("430")});
  folder.Write("designations.tsv", kDesignations);
}

// What a typed line opens: the sheet, the comparison with its designations, or a message.
struct Typed {
  std::string line;
  std::string opens;  // "sheet", "compare" or the message on row 20
  std::vector<std::string> compared = {};
};

std::string Opened(const Shot& shot, std::vector<std::string>& compared) {
  if (shot.Text(6, 8, 21) == "Mechanical Properties") return "sheet";
  if (shot.Text(4, 3, 21) == "Mechanical Properties") {
    for (int column = kFirstAlloyColumn; column < 80 - 1; column += kAlloyColumnWidth) {
      std::string designation = shot.Text(4, column, kValueWidth);
      designation.erase(0, designation.find_first_not_of(' '));
      if (!designation.empty()) compared.push_back(designation);
    }
    return "compare";
  }
  const std::string message = shot.Row(20).substr(14);
  return message.substr(0, message.find_last_not_of(' ') + 1);
}

TEST(ComparisonPicker, ReadsSeveralDesignationsBetweenBlanksOrCommas) {
  const Typed cases[] = {
      {"316 304", "compare", {"316", "304"}},
      {"316,304", "compare", {"316", "304"}},
      {"2205, 316 ,304", "compare", {"2205", "316", "304"}},
      {"s31600 1.4301 duplex 2205", "compare", {"316", "304", "2205"}},  // UNS, EN, a name of two words
      {"316 304 2205 410", "compare", {"316", "304", "2205", "410"}},
      {"Duplex 2205", "sheet"},    // one name of two words
      {"316 316", "sheet"},        // one alloy, named twice
      {"316 S31600", "sheet"},     // and under two names
      {"1.4462", "sheet"},
      {"316 304 2205 410 430", "You can compare up to 4 alloys!   Try again!"},
      {"316 2207 304", "You did not mean Alloy 2207!   Try again!"},
      {"316,", "You did not mean Alloy 316,!   Try again!"},  // one designation is matched as typed
  };
  for (const Typed& test : cases) {
    SCOPED_TRACE("typed \"" + test.line + "\"");
    TempFolder folder;
    WriteGrades(folder);
    ProgramRun run(folder.path());
    run.Keys("j").Line(test.line).Snap().Run();
    std::vector<std::string> compared;
    EXPECT_EQ(Opened(run.ShotAt(0), compared), test.opens) << run.ShotAt(0).Dump();
    EXPECT_EQ(compared, test.compared);
  }
}

TEST(ComparisonPicker, WeightTableTakesOneAlloyOnly) {
  TempFolder folder;
  WriteGrades(folder);
  ProgramRun run(folder.path());
  run.Keys("t").Line("316 304").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Text(20, 15, 44), "You did not mean Alloy 316 304!   Try again!") << shot.Dump();
}

// The first page as a whole: the frame, a heading with the designations above each section,
// units beside the names, "-" where a grade has no value, the best values in bright white
// (none where only one grade has a value or all are equal), and the key prompt.
TEST(Comparison, PropertiesPageIsTheWholeScreen) {
  TempFolder folder;
  WriteGrades(folder);
  ProgramRun run(folder.path());
  run.Keys("j").Line("316 304 2205").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  const ScreenPicture picture = {
      "╔══════════════╦══════════════════════════════════════════════════╦════════════╗",
      "║  12-22-2026  ║             Keldora - Typical Values             ║  09:30:00  ║",
      "╠══════════════╩══════════════════════════════════════════════════╩════════════╣",
      "║ Mechanical Properties                   316        304       2205            ║",
      "║ UNS number                           S31600     S30400     S32205            ║",
      "║ EN number                            1.4401     1.4301     1.4462            ║",
      "║ Tensile strength   psi               85,000     85,000    125,000            ║",
      "║ Yield strength     psi               35,000     35,000     90,000            ║",
      "║ Elongation         %                     55         60         28            ║",
      "║ Reduction of area  %                     70         70          -            ║",
      "║ Brinell hardness   HB                   150        149          -            ║",
      "║ Impact strength    ft-lb                110          -          -            ║",
      "║ Endurance limit    psi               39,000     35,000          -            ║",
      "║ Physical Properties                     316        304       2205            ║",
      "║ Density            lb/in3             0.290      0.290      0.283            ║",
      "║ Resistivity        ohm-cmil/ft          444        433          -            ║",
      "║ Service temp.      °F                 1,598      1,697          -            ║",
      "║ Elastic modulus    10^6 psi            28.0       28.0       29.0            ║",
      "║ Expansion 0-200°F  10^-6/°F             8.9        9.6        7.5            ║",
      "║ Expansion 0-1000°F 10^-6/°F            10.2       10.2          -            ║",
      "║ Specific heat      Btu/lb·°F           0.12       0.12          -            ║",
      "║ Conductivity 200°F Btu/hr·ft·°F        9.40       9.40       8.70            ║",
      "║ Conductivity 500°F Btu/hr·ft·°F       12.40      10.60          -            ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝",
      "                          Touch <SPACE BAR> to continue",
  };
  EXPECT_EQ(PictureDifference(shot, picture), "");
  const ColourPicture colours = {
      {{'.', 7, 1}, {'W', 15, 1}, {'P', 0, 7}},
      {
          "",
          ".............................WWWWWWWWWWWWWWWWWWWWWWWW",
          "",
          "..WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.WWWWWWWWWW.WWWWWWWWWW.WWWWWWWWWW",
          "",
          "",
          ".........................................................WWWWWWWWWW",  // 2205 strongest
          ".........................................................WWWWWWWWWW",
          "..............................................WWWWWWWWWW",             // 304 stretches most
          "",
          "",
          "",                                                                     // one value: no best
          "...................................WWWWWWWWWW",
          "..WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.WWWWWWWWWW.WWWWWWWWWW.WWWWWWWWWW",
          "",
          "",
          "",
          "",
          ".........................................................WWWWWWWWWW",  // least expansion
          "",                                                                     // equal: no best
          "",
          "...................................WWWWWWWWWW.WWWWWWWWWW",             // a tie: both
          "...................................WWWWWWWWWW",
          "",
          ".........................PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",
      }};
  EXPECT_EQ(ColourDifference(shot, colours), "");
}

// The second page: the composition, the nitrogen of the designations, the other elements
// wrapped in their column, and the PREN with the best of it bright; then the print offer.
TEST(Comparison, CompositionPageEndsWithThePittingResistance) {
  TempFolder folder;
  WriteGrades(folder);
  ProgramRun run(folder.path());
  run.Keys("j").Line("316 304 2205").Keys(" ").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  const std::pair<int, std::string> rows[] = {
      {4, "║ Chemical Composition                    316        304       2205            ║"},
      {9, "║ Molybdenum         %                   2.50       0.00       3.25            ║"},
      {10, "║ Nitrogen           %                      -          -      0.170            ║"},
      {16, "║ Others                           N 0.10 max          - N                     ║"},
      {17, "║                                                        0.14-0.20,            ║"},
      {18, "║                                                        Cu                    ║"},
      {19, "║                                                        optional              ║"},
      {20, "║                                                                              ║"},
      {21, "║ PREN Cr+3.3Mo+16N                      25.3       19.0       35.9            ║"},
  };
  for (const auto& [row, text] : rows) {
    EXPECT_EQ(shot.Row(row), Cp437Row(text)) << "row " << row << "\n" << shot.Dump();
  }
  for (int column = 36; column < 58; ++column) EXPECT_EQ(shot.Foreground(21, column), 7) << column;
  for (int column = 58; column < 68; ++column) EXPECT_EQ(shot.Foreground(21, column), 15) << column;
  EXPECT_EQ(shot.Text(25, 14, 55), "\xB0\xB1\xB2  Touch <P> to Print or <SPACE BAR> to continue  \xB2\xB1\xB0");
}

// In SI units the values, units and temperatures of the lines are the SI sheet's; the units key
// at the print offer shows the comparison again in US units.
TEST(Comparison, UnitsKeyShowsItInTheOtherUnits) {
  TempFolder folder;
  WriteGrades(folder);
  ProgramRun run(folder.path());
  run.UnitsVariable("si").Keys("j").Line("316 304 2205").Snap().Keys(" ").Snap().Keys("u").Snap().Run();
  const Shot& si = run.ShotAt(0);
  EXPECT_EQ(si.Row(7), Cp437Row("║ Tensile strength   MPa                  585        585        860            ║")) << si.Dump();
  EXPECT_EQ(si.Row(15), Cp437Row("║ Density            kg/m3               8030       8030       7830            ║"));
  EXPECT_EQ(si.Row(19), Cp437Row("║ Expansion 0-100°C  µm/m·°C             16.0       17.3       13.5            ║"));
  EXPECT_EQ(si.Row(22), Cp437Row("║ Conductivity 100°C W/m·K               16.3       16.3       15.1            ║"));
  const std::string offer = run.ShotAt(1).Row(25);
  EXPECT_NE(offer.find("\xB0\xB1\xB2  Touch <P> to Print, <U> for US units, <SPACE BAR> to continue  \xB2\xB1\xB0"),
            std::string::npos)
      << offer;
  const Shot& us = run.ShotAt(2);
  EXPECT_EQ(us.Row(7), Cp437Row("║ Tensile strength   psi               85,000     85,000    125,000            ║")) << us.Dump();
}

// On paper in the layout of the screen: the frame's header, both pages' lines, a mark after
// each best value and the note that explains it, one page; then the picker again.
TEST(Comparison, PrintsBothPagesWithTheBestValuesMarked) {
  TempFolder folder;
  WriteGrades(folder);
  ProgramRun run(folder.path());
  run.Keys("j").Line("316 304 2205").Keys(" ").Keys("p").Snap().Run();
  ASSERT_EQ(run.Printouts().size(), 1u);
  EXPECT_EQ(run.Printouts()[0].subject, "AISI 316 304 2205");
  std::vector<std::string> lines;
  const std::string& printed = run.Printed();
  for (std::size_t start = 0, end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(printed.substr(start, end - start));
  ASSERT_EQ(lines.size(), 48u) << printed;
  EXPECT_EQ(lines[1], "\xC9" + std::string(14, '\xCD') + "\xCB" + std::string(50, '\xCD') + "\xCB" +
                          std::string(12, '\xCD') + "\xBB");
  EXPECT_EQ(lines[2].substr(0, 53), "\xBA  12-22-2026  \xBA             Keldora - Typical Values");
  const std::pair<std::size_t, std::string> expected[] = {
      {6, "  Mechanical Properties                   316        304       2205"},
      {9, "  Tensile strength   psi               85,000     85,000    125,000*"},
      {11, "  Elongation         %                     55         60*        28"},
      {15, "  Endurance limit    psi               39,000*    35,000          -"},
      {24, "  Conductivity 200\xF8" "F Btu/hr\xFA" "ft\xFA\xF8" "F        9.40*      9.40*      8.70"},
      {26, ""},
      {27, "  Chemical Composition                    316        304       2205"},
      {42, "                                                         optional"},
      {43, ""},
      {44, "  PREN Cr+3.3Mo+16N                      25.3       19.0       35.9*"},
      {45, ""},
      {46, " * the best value of its line"},
      {47, "\f"},
  };
  for (const auto& [index, text] : expected) EXPECT_EQ(lines[index], text) << "printer line " << index + 1;
  EXPECT_EQ(run.ShotAt(0).Text(15, 25, 27), " Select Alloy, or 0 to End ");
}

}  // namespace
}  // namespace keldora::testing
