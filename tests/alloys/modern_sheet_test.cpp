// The sheet of a modern grade on the bundled data: the standard's minimums in place of missing
// typical strengths, the condition of the typical values, the filler metal kept in either units,
// and the minimums key at the print offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/program_harness.h"
#include "support/screen_picture.h"

namespace keldora::testing {
namespace {

// 2507 has no typical strengths: its column gives A240's, each marked, then the standard and the
// condition of the physical values; the physical column is EN's, its conductivity at 20 C.
TEST(ModernSheet, GradeWithoutTypicalStrengthsShowsItsStandardsMinimums) {
  ProgramRun run(RunFolder());
  run.Keys("j").Line("2507").Snap().Keys("u").Snap().Run();
  const Shot& us = run.ShotAt(0);
  const std::pair<int, std::string> us_rows[] = {
      {7, "Tensile Strength  116,000 psi min  Density                    .282 lb/in3"},
      {8, "Yield Strength     80,000 psi min  Electrical Res.         481 Ohm-CMF"},
      {9, "Elongation             15 % min    Modulus of Elasticity    29.0 X 10^6 psi"},
      {10, "Brinell Hardness      310 max      Coef. of Exp. 0-200\xF8" "F     7.2 X 10-6"},
      {11, "Minimums: ASTM A240                Thermal Cond. @ 68\xF8" "F      8.70"},
      {12, "Typical values:                    Thermal Cond. in Btu/hr/ft/\xF8" "F"},
      {13, "  annealed                                                                  "},
  };
  for (const auto& [row, text] : us_rows) EXPECT_EQ(us.Text(row, 4, static_cast<int>(text.size())), text) << us.Dump();
  const Shot& si = run.ShotAt(1);
  EXPECT_EQ(si.Text(7, 4, 33), "Tensile Strength      795 MPa min") << si.Dump();
  EXPECT_EQ(si.Text(10, 4, 32), "Brinell Hardness      310 HB max");
}

// Whatever the columns' lengths, every modern sheet keeps its welding block, application and
// footer, in both units: nothing is written over them.
TEST(ModernSheet, EveryModernSheetKeepsItsFillerApplicationAndFooter) {
  const std::vector<std::string> grades = {"2205", "2304", "2507",  "2101",   "904L",   "6Mo",  "316Ti",
                                           "317L", "309S", "310S",  "304H",   "316H",   "XM-19", "15-5PH",
                                           "17-7PH", "410S", "439", "441", "444"};
  for (const char* units : {"us", "si"}) {
    ProgramRun run(RunFolder());
    run.UnitsVariable(units).Keys("j");
    for (const std::string& grade : grades) run.Line(grade).Snap().Keys(" ");
    run.Keys("0").Run();
    for (std::size_t i = 0; i < grades.size(); ++i) {
      SCOPED_TRACE(grades[i] + " in " + units);
      const Shot& shot = run.ShotAt(static_cast<int>(i));
      std::string screen;
      for (int row = 4; row <= 23; ++row) screen += shot.Row(row) + "\n";
      const std::size_t welding = screen.find("Welding Filler Metal");
      ASSERT_NE(welding, std::string::npos) << shot.Dump();
      const std::size_t rods = screen.find("Rods:        E ", welding);
      const std::size_t wire = screen.find("Mig/Tig:    ER ", rods);
      ASSERT_NE(wire, std::string::npos) << shot.Dump();
      EXPECT_NE(screen[wire + 15], ' ') << "the wire names its class";
      EXPECT_NE(screen.find("Typical Application: "), std::string::npos) << shot.Dump();
      EXPECT_NE(screen.find("For standard tolerances on product forms, see the individual specifications"),
                std::string::npos);
    }
  }
}

// M at the print offer lists every set of the grade's minimums in both systems (an EN value
// converted to ksi by the exact factor); the space bar brings the sheet back.
TEST(ModernSheet, MinimumsKeyListsEveryStandardThenTheSheetAgain) {
  ProgramRun run(RunFolder());
  run.Keys("j").Line("2205").Keys("m").Snap().Keys(" ").Snap().Run();
  const Shot& listing = run.ShotAt(0);
  EXPECT_EQ(listing.Text(2, 28, 28), "Keldora - Specified Minimums") << listing.Dump();
  const std::pair<int, std::string> rows[] = {
      {4, "AISI 2205   UNS S32205"},
      {6, "ASTM A240, annealed plate, sheet, strip"},
      {7, "   Tensile strength, min      95 ksi    655 MPa"},
      {10, "   Brinell hardness, max     293 HB"},
      {11, ""},
      {12, "EN 10088-2 1.4462, annealed hot-rolled plate"},
      {13, "   Tensile strength, min    92.8 ksi    640 MPa"},
      {14, "   Tensile strength, max   121.8 ksi    840 MPa"},
  };
  for (const auto& [row, text] : rows)
    EXPECT_EQ(listing.Text(row, 4, std::max(static_cast<int>(text.size()), 1)), text.empty() ? " " : text) << row;
  EXPECT_EQ(run.ShotAt(1).Text(2, 30, 24), "Keldora - Typical Values");
  EXPECT_EQ(run.ShotAt(1).Text(7, 4, 29), "Tensile Strength  125,000 psi");
}

}  // namespace
}  // namespace keldora::testing
