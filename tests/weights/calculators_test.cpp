#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/program_harness.h"
#include "weights_fixture.h"

namespace keldora::testing {
namespace {

const std::string kWireHeading = " Alloy   Gauge   Diameter      Length         Weight          Weight";
const std::string kWireQuestion = " Enter either the Wire Gauge, Wire Diameter, or press <ENTER> to quit? ";
const std::string kNoDiameter = " A wire diameter must be more than 0 inches; please try again";
const std::string kTooFine = " That gauge is too fine to weigh; please try again";
const std::string kTooLarge = " These sizes are too large to weigh; please try again";

struct PieceCase {
  std::vector<std::string> answers;
  std::string result;
};

// Feeds the pieces one after another; piece k lands on row k + 1, and the rows below the
// first question are blank again when it is asked for the next piece.
void ExpectResults(const std::string& calculator, int question_row, const std::vector<PieceCase>& pieces) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenCalculator(run, calculator);
  for (const PieceCase& piece : pieces)
    for (const std::string& answer : piece.answers) run.Line(answer);
  run.Snap().Run();
  const Shot& shot = run.ShotAt(0);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const int row = static_cast<int>(k) + 2;
    EXPECT_EQ(shot.Row(row), Padded(pieces[k].result)) << "calculator " << calculator << ", piece "
                                                       << k + 1 << "\n" << shot.Dump();
  }
  for (int row = question_row + 1; row <= 24; ++row)
    EXPECT_EQ(shot.Row(row), Padded("")) << "calculator " << calculator << ", row " << row;
}

TEST(WireCalculator, TakesGaugesFromOneAndDiametersBelow) {
  ExpectResults("a", 22, {
      {{"12", "100"}, "  304     12     0.081 in       100 Ft        1.78 lbs       0.810 kg"},
      // The typed diameter, not the gauge's: the same gauge text, a lighter wire.
      {{"0.0808", "100"}, "  304     12     0.081 in       100 Ft        1.78 lbs       0.809 kg"},
      {{"1", "1"}, "  304     1      0.289 in         1 Ft        0.23 lbs       0.104 kg"},
      {{"0.5", "1"}, "  304            0.500 in         1 Ft        0.68 lbs       0.310 kg"},
      {{"0.3249", "1"}, "  304     0      0.325 in         1 Ft        0.29 lbs       0.131 kg"},
      {{"12.25", "1"}, "  304     12.2   0.078 in         1 Ft        0.02 lbs       0.008 kg"},
      {{"  12.5 ", "1"}, "  304     12.5   0.076 in         1 Ft        0.02 lbs       0.007 kg"},
      {{"0.0808", "12345678"}, "  304     12     0.081 in %12,345,678 Ft  220,295.91 lbs  99,926.219 kg"},
      // Leading text the numeric value ignores, an empty length.
      {{"12 gauge", ""}, "  304     12     0.081 in         0 Ft        0.00 lbs       0.000 kg"},
  });
}

TEST(OtherCalculators, WeighRoundsSheetAndPipe) {
  ExpectResults("b", 22, {
      {{"1", "10"}, "  304      1.000 in    25 mm         10 Ft        27.3 lbs       12.4 kg"},
      {{"2", "20"}, "  304      2.000 in    51 mm         20 Ft       218.7 lbs       99.2 kg"},
  });
  ExpectResults("c", 21, {
      {{"48", "96", "0.25"}, "  304            48 in        96 in      0.250 in         334 Lb       152 kg"},
      {{"abc", "96", "0.25"}, "  304             0 in        96 in      0.250 in           0 Lb         0 kg"},
  });
  ExpectResults("d", 21, {
      {{"2", "0.25", "20"}, "  304      2.000 in    0.250 in         20 Ft        95.7 lbs       43.4 kg"},
      // A wall of half the diameter weighs as the solid round of that diameter.
      {{"2", "1", "20"}, "  304      2.000 in    1.000 in         20 Ft       218.7 lbs       99.2 kg"},
      // A wall thicker than the diameter.
      {{"1", "1.5", "1"}, "  304      1.000 in    1.500 in          1 Ft        -8.2 lbs       -3.7 kg"},
  });
}

TEST(Calculators, ShowHeadingDesignationAndQuestions) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenCalculator(run, "a", "17-4ph").Snap().Line("12").Snap().Line("1").Line("").Keys("c").Line("1").Line("2").Snap().Run();
  const Shot& wire = run.ShotAt(0);
  EXPECT_EQ(wire.Row(1), Padded(kWireHeading)) << wire.Dump();
  EXPECT_EQ(wire.Row(2), Padded("  17-4PH"));
  EXPECT_EQ(wire.Row(22), Padded(kWireQuestion));
  EXPECT_EQ(run.ShotAt(1).Row(23), Padded(" Enter length in feet? "));
  const Shot& sheet = run.ShotAt(2);
  EXPECT_EQ(sheet.Row(1), Padded("   Alloy         Length        Width     Thickness    --------- Weight -------"));
  EXPECT_EQ(sheet.Row(21), Padded(" Enter Length in inches or  <ENTER> to quit ? 1"));
  EXPECT_EQ(sheet.Row(22), Padded(" Enter Width in inches ? 2"));
  EXPECT_EQ(sheet.Row(23), Padded(" Enter Thickness in inches ? "));
}

struct LimitCase {
  std::string calculator;
  std::vector<std::string> fixed_answers;  // before the last, which numbers the piece
  int limit_row;
  int question_row;
  std::string (*mark)(int piece);
};

std::string FeetMark(int piece) { return " " + std::to_string(piece) + " Ft"; }
std::string ThicknessMark(int piece) { return " " + std::to_string(piece) + ".000 in"; }

bool Holds(const Shot& shot, int row, const std::string& mark) {
  return shot.Row(row).find(mark) != std::string::npos;
}

TEST(Calculators, ResultsStopAtTheRowLimitAndOverwriteTheLastRow) {
  const LimitCase cases[] = {
      {"a", {"12"}, 20, 22, FeetMark},
      {"b", {"1"}, 20, 22, FeetMark},
      {"c", {"48", "96"}, 20, 21, ThicknessMark},
      {"d", {"2", "0.25"}, 19, 21, FeetMark},
  };
  for (const LimitCase& test : cases) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run(folder.path());
    OpenCalculator(run, test.calculator);
    const int first_at_limit = test.limit_row - 1;
    for (int piece = 1; piece <= 21; ++piece) {
      for (const std::string& answer : test.fixed_answers) run.Line(answer);
      run.Line(std::to_string(piece));
      if (piece == first_at_limit) run.Snap();
    }
    run.Snap().Run();
    const Shot& reached = run.ShotAt(0);
    const Shot& last = run.ShotAt(1);
    SCOPED_TRACE("calculator " + test.calculator + "\n" + last.Dump());
    EXPECT_TRUE(Holds(reached, test.limit_row, test.mark(first_at_limit)));
    for (int row = 2; row < test.limit_row; ++row) EXPECT_TRUE(Holds(last, row, test.mark(row - 1))) << row;
    EXPECT_TRUE(Holds(last, test.limit_row, test.mark(21)));
    for (int row = test.limit_row + 1; row < test.question_row; ++row) EXPECT_EQ(last.Row(row), Padded(""));
  }
}

TEST(Calculators, EmptyOrBlankFirstAnswerGoesBackToTheMenu) {
  for (const std::string answer : {"", "   "}) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run(folder.path());
    OpenCalculator(run, "b").Line("1").Line("1").Line(answer).Snap().Run();
    const Shot& menu = run.ShotAt(0);
    EXPECT_EQ(menu.Text(7, 23, 9), "  A. Wire") << menu.Dump();
    EXPECT_EQ(menu.Row(2), Padded("")) << "the results are gone";
  }
}

// A bad length on the last question row is asked again on the rows below, which scrolls the
// screen once for the complaint and once for the answer's end; the calculator goes on at its
// fixed rows without repairing the rest.
TEST(Calculators, ReaskedLengthScrollsTheScreen) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenCalculator(run, "a").Line("12").Line("abc").Snap().Line("100").Snap().Run();
  const Shot& reasked = run.ShotAt(0);
  EXPECT_EQ(reasked.Row(21), Padded(kWireQuestion + "12")) << reasked.Dump();
  EXPECT_EQ(reasked.Row(22), Padded(" Enter length in feet? abc"));
  EXPECT_EQ(reasked.Row(23), Padded("Redo from start"));
  EXPECT_EQ(reasked.Row(24), Padded(" Enter length in feet? "));
  const Shot& shot = run.ShotAt(1);
  EXPECT_EQ(shot.Row(1), Padded(kWireHeading)) << shot.Dump();
  EXPECT_EQ(shot.Row(2), Padded("  304     12     0.081 in       100 Ft        1.78 lbs       0.810 kg"));
  for (int row = 3; row <= 19; ++row) EXPECT_EQ(shot.Row(row), Padded("")) << row;
  EXPECT_EQ(shot.Row(20), Padded(kWireQuestion + "12"));
  EXPECT_EQ(shot.Row(21), Padded(" Enter length in feet? abc"));
  EXPECT_EQ(shot.Row(22), Padded(kWireQuestion));
  EXPECT_EQ(shot.Row(23), Padded(""));
  EXPECT_EQ(shot.Row(24), Padded(""));
}

// A bad answer above the last question row scrolls nothing: the complaint and the question
// again take the two rows below it.
TEST(Calculators, ReaskedWidthStaysOnTheQuestionRows) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenCalculator(run, "c").Line("48").Line("wide").Snap().Run();
  const Shot& shot = run.ShotAt(0);
  EXPECT_EQ(shot.Row(1), Padded("   Alloy         Length        Width     Thickness    --------- Weight -------"))
      << shot.Dump();
  EXPECT_EQ(shot.Row(21), Padded(" Enter Length in inches or  <ENTER> to quit ? 48"));
  EXPECT_EQ(shot.Row(22), Padded(" Enter Width in inches ? wide"));
  EXPECT_EQ(shot.Row(23), Padded("Redo from start"));
  EXPECT_EQ(shot.Row(24), Padded(" Enter Width in inches ? "));
}

struct LongAnswerCase {
  std::string calculator;
  int question_row;
  std::string first_question;  // with its "? "
  std::vector<std::string> further_answers;
};

// A first answer that ends in column 80 is blanked with the rest of its row, and blanking the
// whole rows moves nothing: the next piece is asked on the same rows.
TEST(Calculators, FirstAnswerReachingColumn80IsBlankedWhole) {
  const LongAnswerCase cases[] = {
      {"a", 22, kWireQuestion, {"1"}},
      {"b", 22, " Enter Diameter in inches or  <ENTER> to quit? ", {"1"}},
      {"c", 21, " Enter Length in inches or  <ENTER> to quit ? ", {"1", "1"}},
      {"d", 21, " Enter Outer Diameter in inches or  <ENTER> to quit? ", {"0.1", "1"}},
  };
  for (const LongAnswerCase& test : cases) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run(folder.path());
    OpenCalculator(run, test.calculator);
    const std::string answer = std::string(80 - test.first_question.size() - 1, '0') + "1";
    run.Line(answer).Snap();
    for (const std::string& further : test.further_answers) run.Line(further);
    run.Snap().Run();
    const Shot& asked = run.ShotAt(0);
    const Shot& next = run.ShotAt(1);
    SCOPED_TRACE("calculator " + test.calculator + "\n" + next.Dump());
    EXPECT_EQ(asked.Row(test.question_row), test.first_question + answer) << "the answer ends in column 80";
    EXPECT_EQ(asked.Row(test.question_row + 1).substr(0, 7), " Enter ") << "Enter moved one row only";
    EXPECT_EQ(next.Row(test.question_row), Padded(test.first_question));
    for (int row = test.question_row + 1; row <= 25; ++row) EXPECT_EQ(next.Row(row), Padded("")) << row;
    EXPECT_NE(next.Row(2), Padded("")) << "the result";
    EXPECT_EQ(next.Row(3), Padded(""));
  }
}

struct RefusalCase {
  std::string calculator;
  std::vector<std::string> good_piece;
  std::vector<std::string> refused;  // the answers of the refused piece
  std::string reason;
};

// The refusal stands on the last question row, the first question is asked again, and nothing
// else on the screen changes; the next piece goes on as if the refused one had not been typed.
TEST(Calculators, RefuseAnswersWithoutAWeightAndStayUsable) {
  const RefusalCase cases[] = {
      {"a", {"12", "100"}, {"0"}, kNoDiameter},
      {"a", {"12", "100"}, {"-0.5"}, kNoDiameter},
      {"a", {"12", "100"}, {"abc"}, kNoDiameter},
      {"a", {"12", "100"}, {"-1E39"}, kNoDiameter},
      {"a", {"12", "100"}, {"800"}, kTooFine},
      {"a", {"12", "100"}, {"1E39"}, kTooFine},
      {"a", {"12", "100"}, {"12", "1E39"}, kTooLarge},
      {"b", {"1", "10"}, {"1E20", "1"}, kTooLarge},
      {"c", {"48", "96", "0.25"}, {"1E30", "1E30", "1"}, kTooLarge},
      {"d", {"2", "0.25", "20"}, {"1E20", "1E20", "1"}, kTooLarge},  // inf - inf
  };
  for (const RefusalCase& test : cases) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run(folder.path());
    OpenCalculator(run, test.calculator);
    for (const std::string& answer : test.good_piece) run.Line(answer);
    run.Snap();
    for (const std::string& answer : test.refused) run.Line(answer);
    run.Snap();
    run.Line(test.good_piece[0]).Snap();
    for (std::size_t k = 1; k < test.good_piece.size(); ++k) run.Line(test.good_piece[k]);
    run.Snap().Run();
    const Shot& before = run.ShotAt(0);
    const Shot& refused = run.ShotAt(1);
    const Shot& next_asked = run.ShotAt(2);
    const Shot& after = run.ShotAt(3);
    SCOPED_TRACE("calculator " + test.calculator + ", refused " + test.refused.back() + "\n" + refused.Dump());
    for (int row = 1; row <= 25; ++row) {
      if (row == 23) continue;
      EXPECT_EQ(refused.Row(row), before.Row(row)) << "row " << row;
    }
    EXPECT_EQ(refused.Row(23), Padded(test.reason));
    EXPECT_EQ(refused.Foreground(23, 2), 15);
    EXPECT_EQ(next_asked.Text(23, 23, 58), std::string(58, ' ')) << "the reason goes when an answer is taken";
    EXPECT_EQ(after.Row(3), before.Row(2)) << "the next result comes below the first";
    EXPECT_EQ(after.Row(23), before.Row(23));
  }
}

struct RefusalsInARowCase {
  std::string calculator;
  std::vector<std::string> good_piece;
  std::vector<std::vector<std::string>> refused;  // pieces refused one after another
  std::string last_reason;
};

// Each refusal replaces the one before; the program goes on, the result above stays, and the
// next good piece comes below it.
TEST(Calculators, RefusalsInARowKeepTheCalculatorUsable) {
  const RefusalsInARowCase cases[] = {
      {"a", {"12", "100"}, {{"0"}, {"abc"}}, kNoDiameter},
      {"a", {"12", "100"}, {{"800"}, {"0"}, {"12", "1E39"}, {"-1"}}, kNoDiameter},
      {"a", {"12", "100"}, {{"0"}, {"12", "1E39"}, {"12", "1E39"}}, kTooLarge},
      {"b", {"1", "10"}, {{"1e30", "1"}, {"1e30", "1"}}, kTooLarge},
      {"c", {"48", "96", "0.25"}, {{"1e30", "1e30", "1"}, {"1e30", "1e30", "1"}}, kTooLarge},
      {"d", {"2", "0.25", "20"}, {{"1e30", "1", "1"}, {"1e30", "1", "1"}}, kTooLarge},
  };
  for (const RefusalsInARowCase& test : cases) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run(folder.path());
    OpenCalculator(run, test.calculator);
    for (const std::string& answer : test.good_piece) run.Line(answer);
    run.Snap();
    for (const std::vector<std::string>& piece : test.refused)
      for (const std::string& answer : piece) run.Line(answer);
    run.Snap();
    for (const std::string& answer : test.good_piece) run.Line(answer);
    run.Snap().Run();
    SCOPED_TRACE("calculator " + test.calculator + ", refusals " + std::to_string(test.refused.size()));
    EXPECT_FALSE(run.Ended()) << run.Final().Dump();
    if (run.Shots().size() != 3) continue;
    const Shot& before = run.ShotAt(0);
    const Shot& refused = run.ShotAt(1);
    const Shot& after = run.ShotAt(2);
    for (int row = 1; row <= 25; ++row) {
      if (row == 23) continue;
      EXPECT_EQ(refused.Row(row), before.Row(row)) << "row " << row << "\n" << refused.Dump();
    }
    EXPECT_EQ(refused.Row(23), Padded(test.last_reason)) << refused.Dump();
    EXPECT_EQ(after.Row(3), before.Row(2)) << after.Dump();
  }
}

struct OverwrittenRefusalCase {
  std::vector<std::string> first_answers;  // typed after the refusal, the last one taken
  std::vector<std::pair<int, std::string>> rows;  // as they stand when the length is asked
};

// The reason goes when the next first answer is taken, even after re-asks scrolled it up, and
// whatever was written over it stays: here the echo of an answer that wraps onto its row.
TEST(Calculators, RefusalGoesWithoutTakingWhatWasWrittenOverIt) {
  const OverwrittenRefusalCase cases[] = {
      {{std::string(9, ' ') + "12"}, {{22, kWireQuestion}, {23, "12"}}},
      {{"1,2", "12"}, {{21, kWireQuestion + "1,2"}, {22, "Redo from start"}, {23, kWireQuestion + "12"}}},
  };
  for (const OverwrittenRefusalCase& test : cases) {
    TempFolder folder;
    WriteWeighedAlloys(folder);
    ProgramRun run(folder.path());
    OpenCalculator(run, "a").Line("0");
    for (const std::string& answer : test.first_answers) run.Line(answer);
    run.Snap().Run();
    const Shot& shot = run.ShotAt(0);
    for (const auto& [row, text] : test.rows) EXPECT_EQ(shot.Row(row), Padded(text)) << shot.Dump();
    EXPECT_EQ(shot.Row(24), Padded(" Enter length in feet? "));
  }
}

TEST(CalculatorMenu, KeysOpenCalculatorsSoundOrLeave) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run).Keys("a").Snap().Keys("l").Snap().Keys("5").Snap().Key(kDownKey).Snap()
      .Keys("z").Snap().Keys("a").Snap().Line("").Keys("q").Snap().Run();
  const Shot& menu = run.ShotAt(0);
  EXPECT_EQ(menu.Text(3, 22, 28), "\xC9" + std::string(26, '\xCD') + "\xBB") << menu.Dump();
  EXPECT_EQ(menu.Text(4, 22, 28), "\xBA   Weight Calculations    \xBA");
  EXPECT_EQ(menu.Foreground(4, 24), 15);
  EXPECT_EQ(menu.Text(5, 22, 28), "\xC7" + std::string(26, '\xC4') + "\xB6");
  EXPECT_EQ(menu.Text(8, 23, 11), "  B. Rounds");
  EXPECT_EQ(menu.Text(9, 23, 19), "  C. Sheet or Plate");
  EXPECT_EQ(menu.Text(10, 23, 19), "  D. Pipe or Tubing");
  // The shapes sold by size below the four, the way back below them.
  const char* const shapes[] = {"  E. Pipe by Schedule", "  F. Square Bar", "  G. Hexagon Bar", "  H. Flat Bar",
                                "  I. Square or Rect. Tube", "  J. Angle", "  K. Sheet by Gauge"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(menu.Row(11 + k), Padded(std::string(21, ' ') + "\xBA" + shapes[k] +
                                                                 std::string(26 - std::string(shapes[k]).size(), ' ') + "\xBA"));
  EXPECT_EQ(menu.Row(18), Padded(std::string(21, ' ') + "\xBA" + std::string(26, ' ') + "\xBA")) << "no units line in US units";
  EXPECT_EQ(menu.Text(19, 23, 24), "  Q. Go back to the menu");
  EXPECT_EQ(menu.Text(23, 24, 24), " Please make a selection");
  EXPECT_EQ(menu.Text(21, 22, 28), "\xC8" + std::string(26, '\xCD') + "\xBC");
  EXPECT_EQ(run.TonesBetween(0, 1), TopCueTones()) << "L names no calculator";
  for (const std::size_t shot : {1u, 2u, 3u, 4u}) EXPECT_EQ(run.ShotAt(shot).Row(7), menu.Row(7));
  EXPECT_TRUE(run.TonesBetween(1, 2).empty()) << "a digit is passed over silently";
  EXPECT_TRUE(run.TonesBetween(2, 3).empty()) << "so is an arrow key";
  EXPECT_EQ(run.TonesBetween(3, 4), TopCueTones()) << "Z names no calculator";
  EXPECT_EQ(run.ShotAt(5).Row(1), Padded(kWireHeading)) << "lower-case a opens the wire";
  EXPECT_EQ(run.ShotAt(6).Text(2, 30, 15), "WEIGHT ESTIMATE") << "Q goes back to the alloy choice";
}

TEST(CalculatorMenu, EnterGoesBackToTheAlloyChoice) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenTable(run).Keys("a").Key(kEnterKey).Snap().Line("430").Keys("a").Keys("d").Line("2").Line("0.25").Line("20")
      .Snap().Run();
  EXPECT_EQ(run.ShotAt(0).Text(2, 30, 15), "WEIGHT ESTIMATE") << run.ShotAt(0).Dump();
  EXPECT_EQ(run.ShotAt(1).Row(2), Padded("  430      2.000 in    0.250 in         20 Ft        92.4 lbs       41.9 kg"))
      << run.ShotAt(1).Dump();
}

}  // namespace
}  // namespace keldora::testing

namespace keldora::testing {
namespace {

// The shapes sold by size: a row a line of pieces, the total of the visit below the last
// result row, the refusal of a size the table lacks on the free question row.
TEST(ShapeCalculators, ListPiecesWithTheirTotal) {
  TempFolder folder;
  WriteWeighedAlloys(folder);
  ProgramRun run(folder.path());
  OpenCalculator(run, "e").Line("2 40S").Line("20").Line("2").Line("1-1/2 sch10s").Line("10").Line("1")
      .Line("2-3/4 40S").Snap().Line("").Keys("k").Line("16").Line("96").Line("48").Line("3").Snap().Line("")
      .Keys("g").Line("u").Line("25").Line("3").Line("2").Snap().Run();
  const Shot& pipe = run.ShotAt(0);
  EXPECT_EQ(pipe.Row(1), Padded(" Alloy   Size                     Length     Pieces     Weight        Weight"));
  // pi x 0.154 x 2.221 in2 x 240 in x 0.29 = 74.78 lb a piece; pi x 0.109 x 1.791 x 120 x 0.29
  EXPECT_EQ(pipe.Row(2), Padded("  304    NPS 2 40S                  20.0 ft       2      149.6 lb       67.8 kg"))
      << pipe.Dump();
  EXPECT_EQ(pipe.Row(3), Padded("  304    NPS 1-1/2 10S              10.0 ft       1       21.3 lb        9.7 kg"));
  EXPECT_EQ(pipe.Row(18), Padded("  304    Total at 0.2900 lb/in3                   3      170.9 lb       77.5 kg"));
  EXPECT_EQ(pipe.Row(21), Padded(" no pipe of NPS 2-3/4 in the table: the nearest are NPS 2-1/2 and NPS 3"));
  // 1/16 x 96 x 48 in x 0.29 = 83.52 lb a sheet.
  EXPECT_EQ(run.ShotAt(1).Row(2), Padded("  304    16 ga 96 x 48 in                         3      250.6 lb      113.7 kg"))
      << run.ShotAt(1).Dump();
  // 0.866 x 625 mm2 x 3 m x 8027.17 kg/m3 = 13.03 kg a bar.
  const Shot& hex = run.ShotAt(2);
  EXPECT_EQ(hex.Row(2), Padded("  304    25 mm A/F                   3.0 m        2       26.1 kg       57.5 lb")) << hex.Dump();
  EXPECT_EQ(hex.Row(18), Padded("  304    Total at  8,027 kg/m3                    2       26.1 kg       57.5 lb"));
  EXPECT_EQ(hex.Text(19, 1, 35), " Enter Width across Flats in mm or ");
}

}  // namespace
}  // namespace keldora::testing
