// The property sheet in SI units: its layout as a whole screen, the units key both ways, and
// every bundled grade shown and printed in SI without a value too wide for its field.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "grades/alloy_file_fixture.h"
#include "grades/grades.h"
#include "support/program_harness.h"
#include "support/screen_picture.h"

namespace keldora::testing {
namespace {

// 316L from the bundled data: 81,000 psi is 558.5 MPa, shown to the nearest 5; 110 ft-lb
// 149.1 J; 0.29 lb/in3 8027 kg/m3, to the nearest 10; 445 ohm-cmil/ft 73.98 µΩ·cm; 28 x 10^6
// psi 193.1 GPa; 8.9 and 9.7 per degree F 16.02 and 17.46 per K; 0.12 Btu/lb·°F 502 J/kg·K, to
// the nearest 10; 9.4 and 10.6 Btu/hr·ft·°F 16.27 and 18.35 W/m·K, to a tenth.
const ScreenPicture kSheet316L = {
    "╔══════════════╦══════════════════════════════════════════════════╦════════════╗",
    "║  12-22-2026  ║       Keldora - Typical Values in SI Units       ║  09:30:00  ║",
    "╠══════════════╩══════════════════════════════════════════════════╩════════════╣",
    "║  Common Name: 17-12-2.5 Low Carbon  UNS: S31603                              ║",
    "║  EN 1.4404  X2CrNiMo17-12-2         Grade: 316L                              ║",
    "║      Mechanical Properties                   Physical Properties             ║",
    "║  Tensile Strength      560 MPa      Density                 8030 kg/m3       ║",
    "║  Yield Strength        235 MPa      Electrical Res.           74 µΩ·cm       ║",
    "║  Elongation             60 %        Service Temp.            925 °C   1697 °F║",
    "║  Reduction of Area      70 %        Modulus of Elasticity    193 GPa         ║",
    "║  Brinell Hardness      146 HB       Coef. of Exp. 0-100°C   16.0 µm/m·°C     ║",
    "║  Impact Strength       149 J        Coef. of Exp. 0-540°C   17.5 µm/m·°C     ║",
    "║                                     Specific Heat            500 J/kg·K      ║",
    "║    Chemical Composition             Thermal Cond. @ 100°C   16.3 W/m·K       ║",
    "║  Ni   12.00        Cr   17.00       Thermal Cond. @ 260°C   18.3 W/m·K       ║",
    "║  C     0.03 max    Mo    2.50                                                ║",
    "║  Mn    2.00 max    Si    1.00 max            Welding Filler Metal            ║",
    "║  P     0.045 max   S     0.030 max            Rods:        E 316L            ║",
    "║                                               Mig/Tig:    ER 316L            ║",
    "║                                                                              ║",
    "║  Typical Application: Welded chemical equipment                              ║",
    "║  For standard tolerances on product forms, see the individual specifications ║",
    "║                                                                              ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
    " ░▒▓  <P> Print, <M> minimums, <X> names, <U> US units, <SPACE BAR> go on  ▓▒░  ",
};

TEST(SiSheet, ShowsTheGradeInSiUnitsWithItsEnNumberAndName) {
  ProgramRun run(RunFolder());
  run.UnitsVariable("si").Keys("j").Line("316l").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(PictureDifference(shot, kSheet316L), "");
  for (const int column : {4, 5, 39, 40, 41, 42, 43})
    EXPECT_EQ(shot.Foreground(5, column), 15) << "the names' labels are bright, column " << column;
  EXPECT_EQ(shot.Foreground(5, 7), 7);
  EXPECT_EQ(shot.Foreground(25, 6), 0);
  EXPECT_EQ(shot.Background(25, 6), 7);
}

// U at the print offer draws the same grade again in the other units, and the units stay for
// the next sheet; P prints in the units shown, then the picker comes back.
TEST(SiSheet, UnitsKeySwitchesBothWaysAndPrintsInTheUnitsShown) {
  ProgramRun run(RunFolder());
  run.Keys("j").Line("2205").Snap().Keys("u").Snap().Keys("U").Snap().Keys("u").Snap().Keys("p");
  run.Line("304").Snap().Keys("0").Run();
  const std::string us_title = "Keldora - Typical Values";
  const std::string si_title = "Keldora - Typical Values in SI Units";
  EXPECT_EQ(run.ShotAt(0).Text(2, 30, 24), us_title);
  EXPECT_EQ(run.ShotAt(1).Text(2, 24, 36), si_title);
  EXPECT_EQ(run.ShotAt(1).Text(5, 4, 9), "EN 1.4462") << run.ShotAt(1).Dump();
  EXPECT_EQ(run.ShotAt(2).Text(2, 30, 24), us_title);
  EXPECT_EQ(run.ShotAt(2).Text(5, 4, 26), "EN 1.4462  X2CrNiMoN22-5-3") << "a modern grade's US sheet names it";
  EXPECT_EQ(run.ShotAt(2).Text(5, 39, 11), "Grade: 2205");
  EXPECT_NE(run.ShotAt(2).Row(25).find("\xB0\xB1\xB2  Touch <P> to Print, <M> minimums, <X> names, <SPACE BAR> to go on  \xB2\xB1\xB0"), std::string::npos);
  EXPECT_EQ(run.ShotAt(3).Text(2, 24, 36), si_title);
  EXPECT_EQ(run.ShotAt(4).Text(2, 24, 36), si_title) << "the next sheet keeps the units";
  EXPECT_EQ(run.ShotAt(4).Text(5, 4, 9), "EN 1.4301");
  ASSERT_EQ(run.Printouts().size(), 1u);
  EXPECT_EQ(run.Printouts()[0].subject, "AISI 2205 in SI units");
  EXPECT_NE(run.Printed().find("Tensile Strength      860 MPa"), std::string::npos);
}

TEST(SiSheet, EveryGradeShowsAndPrintsWithoutOverflow) {
  ProgramRun designations(RunFolder());
  designations.Run();  // loads the grade list
  std::vector<std::string> grades;
  for (const Grade& grade : Grades()) grades.push_back(AlloyOf(grade).AisiType);
  ASSERT_EQ(grades.size(), 46u);
  ProgramRun run(RunFolder());
  run.UnitsVariable("si").Keys("j");
  for (const std::string& grade : grades) run.Line(grade).Snap().Keys("p");
  run.Line("0").Keys("q").Run();
  ASSERT_EQ(run.Shots().size(), grades.size());
  for (std::size_t i = 0; i < grades.size(); ++i) {
    const Shot& shot = run.ShotAt(i);
    EXPECT_EQ(shot.Text(2, 24, 36), "Keldora - Typical Values in SI Units") << grades[i] << "\n" << shot.Dump();
    for (int row = 4; row <= 23; ++row)
      EXPECT_FALSE(HasOverflowMark(shot.Row(row))) << grades[i] << ", row " << row << "\n" << shot.Dump();
    EXPECT_EQ(shot.Text(24, 1, 1), "\xC8") << "the frame is whole: " << grades[i];
  }
  ASSERT_EQ(run.Printouts().size(), grades.size());
  for (const PrintoutRecord& printout : run.Printouts()) {
    const std::string page = run.Printed().substr(printout.begin, printout.end - printout.begin);
    EXPECT_FALSE(HasOverflowMark(page)) << printout.subject << "\n" << page;
  }
}

}  // namespace
}  // namespace keldora::testing
