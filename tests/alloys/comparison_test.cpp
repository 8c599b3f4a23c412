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

// 316 and 2205 have an ASTM set (2205 an EN one as well), 304 none.
const char kMinimums[] =
    "Grade\tStandard\tCondition\tTensileKsi\tTensileMpa\tTensileMaxMpa\tYieldKsi\tYieldMpa\tElongation\t"
    "HardnessHb\tHardnessLimit\n"
    "316\tASTM A240\tannealed plate, sheet, strip\t75\t515\t\t30\t205\t40\t217\tmax\n"
    "2205\tASTM A240\tannealed plate, sheet, strip\t95\t655\t\t65\t450\t25\t293\tmax\n"
    "2205\tEN 10088-2 1.4462\tannealed hot-rolled plate\t\t640\t840\t\t460\t25\t\t\n";

void WriteGrades(const TempFolder& folder) {
  AlloyRow type316 = Specific(FullAlloy());
  type316.SpareText1 = "annealed bar";
  AlloyRow duplex = Duplex2205();
  duplex.SpareText1 = "annealed sheet 0.25-2.3 mm";
  WriteAlloyFile(folder, {type316, Specific(Type304()), duplex, Designated("410"), Designated("430")});
  folder.Write("designations.tsv", kDesignations);
  folder.Write("grade_names.tsv", "Grade\tStandard\tName\tMatch\tNote\n304\tJIS\tSUS304\tidentical\n"
                                  "2205\tUNS\tS31803\tcomparable\tlower N\n");
  folder.Write("minimums.tsv", kMinimums);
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
      {"sus304, S31803", "compare", {"304", "2205"}},  // names of the other standards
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
// The first page: the typical values, the standards' minimums under them, and a note for each
// grade on the condition of its typical values and the standard of its minimums.
TEST(Comparison, MechanicalPageShowsTypicalValuesThenTheStandardsMinimums) {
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
      "║ Specified Minimums                      316        304       2205            ║",
      "║ Tensile, min       psi               75,000          -     95,000            ║",
      "║ Yield, min         psi               30,000          -     65,000            ║",
      "║ Elongation, min    %                     40          -         25            ║",
      "║ Hardness, max      HB                   217          -        293            ║",
      "║ 316: typical annealed bar; minimums ASTM A240                                ║",
      "║ 304: typical values; no minimums given                                       ║",
      "║ 2205: typical annealed sheet 0.25-2.3 mm; minimums ASTM A240                 ║",
      "║                                                                              ║",
      "║                                                                              ║",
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
          "",                                                                     // one has none: no best
          "..WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.WWWWWWWWWW.WWWWWWWWWW.WWWWWWWWWW",
          "",                                                                     // minimums: unmarked
          "",
          "",
          "",
          "",
          "",
          "",
          "",
          "",
          "",
          ".........................PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",
      }};
  EXPECT_EQ(ColourDifference(shot, colours), "");
}

// The second page holds the physical properties; a line where a grade has no value marks none.
// The third: the composition, the nitrogen of the designations, each grade's other elements
// whole on a line of their own, and the PREN with the best of it bright; then the print offer.
TEST(Comparison, PhysicalThenCompositionPagesEndWithThePittingResistance) {
  TempFolder folder;
  WriteGrades(folder);
  ProgramRun run(folder.path());
  run.Keys("j").Line("316 304 2205").Keys(" ").Snap().Keys(" ").Snap().Run();
  const Shot& physical = run.ShotAt(0);
  EXPECT_EQ(physical.Row(4), Cp437Row("║ Physical Properties                     316        304       2205            ║")) << physical.Dump();
  EXPECT_EQ(physical.Row(7), Cp437Row("║ Density            lb/in3             0.290      0.290      0.283            ║"));
  EXPECT_EQ(physical.Foreground(15, 36), 7) << "conductivity at 500 F: 2205 has none, so no mark";
  EXPECT_EQ(physical.Foreground(14, 36), 15) << "conductivity at 200 F: a tie, both marked";
  const Shot& shot = run.ShotAt(1);
  const std::pair<int, std::string> rows[] = {
      {4, "║ Chemical Composition                    316        304       2205            ║"},
      {9, "║ Molybdenum         %                   2.50       0.00       3.25            ║"},
      {10, "║ Nitrogen           %                      -          -      0.170            ║"},
      {16, "║ Others             316: N 0.10 max                                           ║"},
      {17, "║                    304: -                                                    ║"},
      {18, "║                    2205: N 0.14-0.20, Cu optional                            ║"},
      {19, "║                                                                              ║"},
      {20, "║ PREN Cr+3.3Mo+16N                      25.3       19.0       35.9            ║"},
      {21, "║ PREN: nominal Cr and Mo, N the middle of its range (0 for a maximum only)    ║"},
  };
  for (const auto& [row, text] : rows) {
    EXPECT_EQ(shot.Row(row), Cp437Row(text)) << "row " << row << "\n" << shot.Dump();
  }
  for (int column = 36; column < 58; ++column) EXPECT_EQ(shot.Foreground(20, column), 7) << column;
  for (int column = 58; column < 68; ++column) EXPECT_EQ(shot.Foreground(20, column), 15) << column;
  EXPECT_EQ(shot.Text(25, 14, 55), "\xB0\xB1\xB2  Touch <P> to Print or <SPACE BAR> to continue  \xB2\xB1\xB0");
}

// In SI units the values, units and temperatures of the lines are the SI sheet's; the units key
// at the print offer shows the comparison again in US units.
TEST(Comparison, UnitsKeyShowsItInTheOtherUnits) {
  TempFolder folder;
  WriteGrades(folder);
  ProgramRun run(folder.path());
  run.UnitsVariable("si").Keys("j").Line("316 304 2205").Snap().Keys(" ").Snap().Keys(" ").Snap().Keys("u").Snap().Run();
  const Shot& si = run.ShotAt(0);
  EXPECT_EQ(si.Row(7), Cp437Row("║ Tensile strength   MPa                  585        585        860            ║")) << si.Dump();
  // The standard's own MPa values, not the ksi ones converted (75 ksi is 517 MPa).
  EXPECT_EQ(si.Row(15), Cp437Row("║ Tensile, min       MPa                  515          -        655            ║"));
  EXPECT_EQ(si.Row(16), Cp437Row("║ Yield, min         MPa                  205          -        450            ║"));
  const Shot& si_physical = run.ShotAt(1);
  EXPECT_EQ(si_physical.Row(7), Cp437Row("║ Density            kg/m3               8030       8030       7830            ║"));
  EXPECT_EQ(si_physical.Row(11), Cp437Row("║ Expansion 0-100°C  µm/m·°C             16.0       17.3       13.5            ║"));
  EXPECT_EQ(si_physical.Row(14), Cp437Row("║ Conductivity 100°C W/m·K               16.3       16.3       15.1            ║"));
  const std::string offer = run.ShotAt(2).Row(25);
  EXPECT_NE(offer.find("\xB0\xB1\xB2  Touch <P> to Print, <U> for US units, <SPACE BAR> to continue  \xB2\xB1\xB0"),
            std::string::npos)
      << offer;
  const Shot& us = run.ShotAt(3);
  EXPECT_EQ(us.Row(7), Cp437Row("║ Tensile strength   psi               85,000     85,000    125,000            ║")) << us.Dump();
}

// On paper in the layout of the screen: the frame's header, every page's lines, a mark after
// each best value and the note that explains it, one sheet of paper; then the picker again.
TEST(Comparison, PrintsEveryPageWithTheBestValuesMarked) {
  TempFolder folder;
  WriteGrades(folder);
  ProgramRun run(folder.path());
  run.Keys("j").Line("316 304 2205").Keys(" ").Keys(" ").Keys("p").Snap().Run();
  ASSERT_EQ(run.Printouts().size(), 1u);
  EXPECT_EQ(run.Printouts()[0].subject, "AISI 316 304 2205");
  std::vector<std::string> lines;
  const std::string& printed = run.Printed();
  for (std::size_t start = 0, end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(printed.substr(start, end - start));
  ASSERT_EQ(lines.size(), 59u) << printed;
  EXPECT_EQ(lines[1], "\xC9" + std::string(14, '\xCD') + "\xCB" + std::string(50, '\xCD') + "\xCB" +
                          std::string(12, '\xCD') + "\xBB");
  EXPECT_EQ(lines[2].substr(0, 53), "\xBA  12-22-2026  \xBA             Keldora - Typical Values");
  const std::pair<std::size_t, std::string> expected[] = {
      {6, "  Mechanical Properties                   316        304       2205"},
      {9, "  Tensile strength   psi               85,000     85,000    125,000*"},
      {11, "  Elongation         %                     55         60*        28"},
      {15, "  Endurance limit    psi               39,000     35,000          -"},
      {17, "  Tensile, min       psi               75,000          -     95,000"},
      {22, "  304: typical values; no minimums given"},
      {24, ""},
      {25, "  Physical Properties                     316        304       2205"},
      {35, "  Conductivity 200\xF8" "F Btu/hr\xFA" "ft\xFA\xF8" "F        9.40*      9.40*      8.70"},
      {37, ""},
      {38, "  Chemical Composition                    316        304       2205"},
      {52, "                     2205: N 0.14-0.20, Cu optional"},
      {53, ""},
      {54, "  PREN Cr+3.3Mo+16N                      25.3       19.0       35.9*"},
      {56, ""},
      {57, " * the best value of its line, where every grade has one"},
      {58, "\f"},
  };
  for (const auto& [index, text] : expected) EXPECT_EQ(lines[index], text) << "printer line " << index + 1;
  EXPECT_EQ(run.ShotAt(0).Text(15, 25, 27), " Select Alloy, or 0 to End ");
}

}  // namespace
}  // namespace keldora::testing
