// The weight screens in SI units: the table and a calculator's results as whole screens, the
// wire by millimetres or gauge, and the units key on the table, in the menu and as a first
// answer. 304 at 0.29 lb/in3 is 8027.17 kg/m3 (x 27,679.9).
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/program_harness.h"
#include "weights/si_weight_table.h"
#include "support/screen_picture.h"
#include "weights_fixture.h"

namespace keldora::testing {
namespace {

// 1 mm of plate weighs 8.027 kg/m2 and 50 mm 401.36; a bar of 150 mm 8027.17 x pi/4 x 0.15^2
// = 141.852 kg/m.
const ScreenPicture kSiTable304 = {
    "╔══════════════╦══════════════════════════════════════════════════╦════════════╗",
    "║   AISI 304   ║         Weight Calculations in SI Units          ║  09:30:00  ║",
    "╠══════════════╩══════════════════════════════════════════════════╩════════════╣",
    "║        Thickness     Plate and sheet    Diameter       Round bar             ║",
    "║                      kg per m²                          kg per metre         ║",
    "║         0.5 mm         4.01 kg/m²           5 mm         0.158 kg/m          ║",
    "║         0.8 mm         6.42 kg/m²           6 mm         0.227 kg/m          ║",
    "║         1.0 mm         8.03 kg/m²           8 mm         0.403 kg/m          ║",
    "║         1.5 mm        12.04 kg/m²          10 mm         0.630 kg/m          ║",
    "║         2.0 mm        16.05 kg/m²          12 mm         0.908 kg/m          ║",
    "║         3.0 mm        24.08 kg/m²          16 mm         1.614 kg/m          ║",
    "║         4.0 mm        32.11 kg/m²          20 mm         2.522 kg/m          ║",
    "║         5.0 mm        40.14 kg/m²          25 mm         3.940 kg/m          ║",
    "║         6.0 mm        48.16 kg/m²          30 mm         5.674 kg/m          ║",
    "║         8.0 mm        64.22 kg/m²          35 mm         7.723 kg/m          ║",
    "║        10.0 mm        80.27 kg/m²          40 mm        10.087 kg/m          ║",
    "║        12.0 mm        96.33 kg/m²          50 mm        15.761 kg/m          ║",
    "║        15.0 mm       120.41 kg/m²          60 mm        22.696 kg/m          ║",
    "║        20.0 mm       160.54 kg/m²          70 mm        30.892 kg/m          ║",
    "║        25.0 mm       200.68 kg/m²          80 mm        40.349 kg/m          ║",
    "║        30.0 mm       240.82 kg/m²         100 mm        63.045 kg/m          ║",
    "║        40.0 mm       321.09 kg/m²         120 mm        90.785 kg/m          ║",
    "║        50.0 mm       401.36 kg/m²         150 mm       141.852 kg/m          ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
    "   Touch letter: <Q> Menu, <N>ew alloy, <A>dditional Data, <U>S units, <P>rint",
};

// 25 mm x 3 m: 8027.17 x pi/4 x 0.025^2 x 3 = 11.82 kg, 26.06 lb; 0.5 mm x 1000 m: 1.576 kg.
const ScreenPicture kSiRounds304 = {
    " Alloy    ---- Diameter ----        Length      --------- Weight --------",
    "  304       25.0 mm  0.984 in        3.0 m         11.8 kg        26.1 lb",
    "  304        0.5 mm  0.020 in    1,000.0 m          1.6 kg         3.5 lb",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    " Enter Diameter in mm or  <ENTER> to quit?",
    "",
    "",
    "",
};

ProgramRun SiRun(const TempFolder& folder) {
  ProgramRun run(folder.path());
  run.UnitsVariable("si");
  return run;
}

TEST(SiWeights, TableShowsKilogramsPerSquareMetreAndPerMetre) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run = SiRun(folder);
  OpenTable(run).Snap().Run();
  EXPECT_EQ(PictureDifference(run.ShotAt(0), kSiTable304), "");
}

// A weight is rounded once, from its double and the exact density factor, to the picture's last
// digit: 0.28 lb/in3 at 85 mm is 43.97951 kg/m and 0.285 at 110 mm 74.96951, which a single,
// or the factor rounded to 27679.9, turn into 43.979 and 74.969.
TEST(SiWeights, PrintedRowsRoundTheWeightOnce) {
  const struct {
    float density;
    int row;
    std::string_view weight;
  } cases[] = {{0.28f, 29, " 43.980 kg/m"}, {0.285f, 33, " 74.970 kg/m"}, {0.29f, 36, "141.852 kg/m"}};
  for (const auto& test : cases) {
    const std::string text = SiWeightTableRowText(kSiPrintedRowPicture, SiPrintedRow(test.row, test.density));
    EXPECT_TRUE(text.ends_with(test.weight)) << text;
  }
}

TEST(SiWeights, RoundsCalculatorListsKilogramsWithPoundsBeside) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run = SiRun(folder);
  OpenCalculator(run, "b").Line("25").Line("3").Line("0.5").Line("1000").Snap().Run();
  EXPECT_EQ(PictureDifference(run.ShotAt(0), kSiRounds304), "");
}

struct PieceCase {
  std::string calculator;
  std::vector<std::string> answers;
  std::string result;  // the result line from column 1
};

TEST(SiWeights, CalculatorsTakeMillimetresAndMetresAndTheWireAGaugeAfterG) {
  const PieceCase cases[] = {
      // 1.5 mm is 0.0591 in, gauge 14.6, to the nearest half 14.5: 8027.17 x pi/4 x 0.0015^2 x 100 = 1.419 kg.
      {"a", {"1.5", "100"}, "  304     14.5   1.500 mm      100.0 m        1.419 kg        3.13 lb"},
      // Gauge 12 is 0.324861 / 1.122933^12 = 0.0808 in, 2.053 mm.
      {"a", {"g12", "100"}, "  304     12     2.053 mm      100.0 m        2.656 kg        5.86 lb"},
      {"a", {"#0", "10"}, "  304     0      8.251 mm       10.0 m        4.293 kg        9.46 lb"},
      // 2000 x 1000 x 3 mm: 0.006 m3, 48.16 kg, 106.18 lb.
      {"c", {"2000", "1000", "3"}, "  304         2,000 mm     1,000 mm      3.00 mm       48.2 kg     106.2 lb"},
      // 60 x 5 mm, 6 m: pi/4 x (0.06^2 - 0.05^2) x 6 x 8027.17 = 41.61 kg, 91.73 lb.
      {"d", {"60", "5", "6"}, "  304       60.0 mm    5.00 mm        6.0 m         41.6 kg        91.7 lb"},
  };
  for (const PieceCase& test : cases) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run = SiRun(folder);
    OpenCalculator(run, test.calculator);
    for (const std::string& answer : test.answers) run.Line(answer);
    run.Snap().Run();
    const Shot& shot = run.ShotAt(0);
    EXPECT_EQ(shot.Text(2, 1, static_cast<int>(test.result.size())), test.result) << shot.Dump();
  }
}

TEST(SiWeights, WireRefusesNoDiameterAndTooFineAGauge) {
  for (const auto& [answer, reason] : {std::pair{"0", " A wire diameter must be more than 0 mm; please try again"},
                                       std::pair{"G900", " That gauge is too fine to weigh; please try again"}}) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run = SiRun(folder);
    OpenCalculator(run, "a").Line(answer).Snap().Run();
    EXPECT_EQ(run.ShotAt(0).Text(23, 1, static_cast<int>(std::string(reason).size())), reason)
        << run.ShotAt(0).Dump();
  }
}

// The table in the other units, each printout in the units shown.
TEST(SiWeights, UnitsKeyOnTheTableSwitchesAndPrintsInTheUnitsShown) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run).Keys("u").Snap().Keys("p").Keys("U").Snap().Keys("P").Run();
  EXPECT_EQ(PictureDifference(run.ShotAt(0), kSiTable304), "");
  EXPECT_EQ(run.ShotAt(1).Text(2, 32, 19), "Weight Calculations") << run.ShotAt(1).Dump();
  EXPECT_EQ(run.ShotAt(1).Text(22, 4, 9), "1.000 in.");
  ASSERT_EQ(run.Printouts().size(), 2u);
  EXPECT_EQ(run.Printouts()[0].subject, "Weight Calculations for Alloy 304 in SI Units");
  EXPECT_EQ(run.Printouts()[1].subject, "Weight Calculations for Alloy 304");
  const std::string si = run.Printed().substr(0, run.Printouts()[0].end);
  EXPECT_NE(si.find("   50.00 mm       401.36 kg/m\xFD         150 mm       141.852 kg/m\r\n"), std::string::npos) << si;
}

// In the menu U switches and redraws; the SI menu names the key, the US one does not. As a
// calculator's first answer it starts that calculator afresh in the other units.
TEST(SiWeights, UnitsKeyInTheCalculatorMenuAndAsTheFirstAnswer) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run).Keys("a").Snap().Keys("u").Snap().Keys("U").Snap().Keys("a").Line("u").Snap().Line("U").Snap().Run();
  const Shot& us_menu = run.ShotAt(0);
  const Shot& si_menu = run.ShotAt(1);
  EXPECT_EQ(si_menu.Text(4, 23, 25), "   SI Weight Calculations") << si_menu.Dump();
  EXPECT_EQ(si_menu.Text(18, 23, 13), "  U. US units");
  for (int row = 1; row <= 25; ++row) {
    if (row == 4 || row == 18) continue;
    EXPECT_EQ(si_menu.Row(row), us_menu.Row(row)) << "row " << row;
  }
  EXPECT_EQ(run.ShotAt(2).Row(18), us_menu.Row(18));
  EXPECT_EQ(run.TonesBetween(0, 3), std::vector<Tone>{}) << "U is no letter that names nothing";
  EXPECT_EQ(run.ShotAt(3).Text(22, 1, 43), " Enter a Wire Diameter in mm or a Gauge as ") << run.ShotAt(3).Dump();
  EXPECT_EQ(run.ShotAt(3).Row(2), Padded("  304"));
  EXPECT_EQ(run.ShotAt(4).Text(22, 1, 29), " Enter either the Wire Gauge,");
}

}  // namespace
}  // namespace keldora::testing
