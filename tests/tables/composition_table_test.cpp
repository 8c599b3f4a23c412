#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/program_harness.h"
#include "tables/table_fixture.h"

namespace keldora::testing {
namespace {

const std::string kHead1 = " Alloy    C    Mn    P    S    Si    Cr      Ni    Mo  Others";
const std::string kHead2 = "         max  max   max  max  max";
const std::string kRule(80, '~');
const std::vector<std::string> kNotes = {
    "       201 & 202 - Mn shown is typical value, not max.",
    "       303       - S is 0.15 minimum, not max.",
    "       303Se     - Se is 0.15 minimum, not max.",
    "       409       - Ti 6 times C - 0.75 max.           ",
    "       420       - 0.15 C minimum, not max.    ",
    "       416Se     - 0.15 minimum, not max.       ",
};
const std::string kLetters25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";

// Columns 1 to 55 of an alloy that has no value above its threshold.
std::string EmptyRow(int n) {
  std::string row = " T" + std::to_string(n);
  row.resize(55, ' ');
  return row;
}

void SetAll(AlloyRow& alloy, float carbon, float manganese, float phosphorus, float sulfur,
            float silicon, float chromium, float nickel, float molybdenum) {
  alloy.Carbon = carbon;
  alloy.Manganese = manganese;
  alloy.Phosphorus = phosphorus;
  alloy.Sulfur = sulfur;
  alloy.Silicon = silicon;
  alloy.Chromium = chromium;
  alloy.Nickel = nickel;
  alloy.Molybdenum = molybdenum;
}

// Alloy 1 full, 2 exactly at every threshold, 3 just above them, 4 with an Others text that
// just fits; texts whose first character is a blank or a code 0 show nothing.
class CompositionTable : public ::testing::Test {
 protected:
  CompositionTable() {
    AlloyRow& full = alloys_.Alloy(1);
    full.AisiType = "304";
    SetAll(full, 0.08f, 2.0f, 0.045f, 0.03f, 1.0f, 19.0f, 9.25f, 2.5f);
    full.OtherElements = "N 0.10 max";
    AlloyRow& at = alloys_.Alloy(2);
    SetAll(at, 0.01f, 0.01f, 0.001f, 0.001f, 0.01f, 0.01f, 0.01f, 0.01f);
    at.OtherElements = " Ti 5xC min";
    AlloyRow& above = alloys_.Alloy(3);
    SetAll(above, 0.011f, 0.011f, 0.0011f, 0.0011f, 0.011f, 0.011f, 0.011f, 0.011f);
    above.OtherElements = std::string("\0Nb 10xC", 8);
    alloys_.Alloy(4).OtherElements = kLetters25;
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows = {
        " 304    " " .08 " " 2.00 " ".045 " ".030 " " 1.00 " " 19.00 " "  9.25 " " 2.50 "
        "N 0.10 max",
        EmptyRow(2),
        " T3     " " .01 " " 0.01 " ".001 " ".001 " " 0.01 " "  0.01 " "  0.01 " " 0.01 ",
        EmptyRow(4) + kLetters25,
    };
    for (int n = 5; n <= 27; ++n) rows.push_back(EmptyRow(n));
    return rows;
  }

  AlloyFolder alloys_;
};

TEST_F(CompositionTable, TwoScreensWrittenInPlaceWithTheirNotes) {
  ProgramRun run(alloys_.Path());
  run.Keys("e").Snap().Key(kEnterKey).Snap().Keys("xq").Run();
  ASSERT_TRUE(run.Ended());
  const std::vector<std::string> rows = Rows();

  std::vector<std::string> first(26, "");
  first[2] = std::string(17, ' ') + "NOMINAL COMPOSITION OF STAINLESS STEELS";
  first[4] = kHead1;
  first[5] = kHead2;
  first[6] = kRule;
  for (int n = 1; n <= 13; ++n) first[6 + n] = rows[n - 1];
  first[20] = "    NOTE";
  for (int i = 0; i < 3; ++i) first[21 + i] = kNotes[i];
  first[25] = std::string(25, ' ') + " Touch <SPACE BAR> to continue ";

  std::vector<std::string> second = first;
  // Alloy 17 on row 10 has no Others: nothing of alloy 4's long Others may stay beside it.
  for (int n = 14; n <= 27; ++n) second[n - 7] = rows[n - 1];
  second[21] = "    NOTE";
  for (int i = 3; i < 6; ++i) second[19 + i] = kNotes[i];
  second[25] = std::string(13, ' ') +
               "\xB0\xB1\xB2  Touch <P> to Print or <SPACE BAR> to continue  \xB2\xB1\xB0";

  const Shot& shot1 = run.ShotAt(0);
  const Shot& shot2 = run.ShotAt(1);
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(shot1.Row(r), ScreenRow(first[r])) << "row " << r << "\n" << shot1.Dump();
    EXPECT_EQ(shot2.Row(r), ScreenRow(second[r])) << "row " << r << "\n" << shot2.Dump();
  }
  EXPECT_EQ(shot1.Foreground(2, 18), 15);
  EXPECT_EQ(shot1.Foreground(4, 2), 7);
  EXPECT_EQ(shot1.Foreground(20, 5), 15);
  EXPECT_EQ(shot1.Foreground(21, 8), 7);
  EXPECT_EQ(shot2.Foreground(21, 5), 15);
  EXPECT_EQ(shot2.Foreground(22, 8), 7);
  EXPECT_EQ(shot2.Background(24, 8), 1);
  EXPECT_EQ(run.Printed(), "") << "only P prints";
}

TEST_F(CompositionTable, PrintsTheWholeTableOnLowerCaseP) {
  ProgramRun run(alloys_.Path());
  run.Keys("e").Keys(" ").Keys("p").Keys("q").Run();
  ASSERT_TRUE(run.Ended());
  std::string expected = "Printed 12-22-2026" + std::string(53, ' ') + "YOVA\r\n\r\n" +
                         "            NOMINAL COMPOSITION OF STAINLESS STEELS\r\n\r\n" + kHead1 +
                         "\r\n" + kHead2 + "\r\n" + kRule + "\r\n\r\n";
  for (const std::string& row : Rows()) {
    expected += row + "\r\n";
    if (row.size() == 80) expected += "\r\n";  // a full printer line ends by itself
  }
  expected += "\r\n    NOTE\r\n";
  for (std::size_t i = 0; i + 1 < kNotes.size(); ++i) expected += kNotes[i] + "\r\n";
  expected += kNotes.back() + "\f\r\n";
  EXPECT_EQ(run.Printed(), expected);
}

TEST_F(CompositionTable, PrinterFaultLosesOneLineAndPrintingGoesOn) {
  ProgramRun sound(alloys_.Path());
  sound.Keys("e").Keys(" ").Keys("p").Keys("q").Run();
  ProgramRun failing(alloys_.Path());
  failing.FailPrinter(25, 1).Keys("e").Keys(" ").Keys("p").Snap().Keys(" ").Keys("q").Run();
  ASSERT_TRUE(failing.Ended());
  const Shot& shot = failing.ShotAt(0);
  EXPECT_NE(shot.Dump().find("My sensors suggest that the printer is not operational."),
            std::string::npos)
      << shot.Dump();
  const std::string& whole = sound.Printed();
  EXPECT_EQ(failing.Printed(), whole.substr(whole.find("\r\n") + 2)) << "the date line is lost";
}

TEST(CompositionTableLongOthers, StartsOnTheNextRowAndMovesTheRestDown) {
  AlloyFolder alloys;
  const std::string letters26 = kLetters25 + "Z";
  alloys.Alloy(5).OtherElements = letters26;
  ProgramRun run(alloys.Path());
  run.Keys("e").Snap().Keys(" ").Keys("p").Keys("q").Run();
  ASSERT_TRUE(run.Ended());

  // The extra row pushes the third note's line end onto row 24, which scrolls up by one.
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Text(1, 18, 39), "NOMINAL COMPOSITION OF STAINLESS STEELS") << shot.Dump();
  EXPECT_EQ(shot.Row(9), ScreenRow(EmptyRow(4)));
  EXPECT_EQ(shot.Row(10), ScreenRow(EmptyRow(5)));
  EXPECT_EQ(shot.Row(11), ScreenRow(letters26));
  EXPECT_EQ(shot.Row(12), ScreenRow(EmptyRow(6)));
  EXPECT_EQ(shot.Row(19), ScreenRow(EmptyRow(13)));
  EXPECT_EQ(shot.Row(20), ScreenRow("    NOTE"));
  EXPECT_EQ(shot.Row(23), ScreenRow(kNotes[2]));
  EXPECT_EQ(shot.Row(24), ScreenRow(""));

  const std::string printed = run.Printed();
  const std::string row5 = EmptyRow(5) + "\r\n" + letters26 + "\r\n" + EmptyRow(6) + "\r\n";
  EXPECT_NE(printed.find(EmptyRow(4) + "\r\n" + row5), std::string::npos) << printed;
}

}  // namespace
}  // namespace keldora::testing
