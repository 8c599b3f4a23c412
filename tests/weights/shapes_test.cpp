// The shapes sold by size: their cross-sections, the pipe and gauge tables, and the pipe
// weights the standard publishes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "weights/cross_sections.h"
#include "weights/size_tables.h"

namespace keldora {
namespace {

TEST(CrossSections, EachShapeByItsFormula) {
  const struct {
    const char* shape;
    double area;
    double expected;
  } cases[] = {
      {"round 10", RoundSection(10), 78.539816},
      {"square 25", SquareSection(25), 625},
      {"hex 25 across flats", HexSection(25), 541.265877},          // 6 triangles of side 25/sqrt(3)
      {"flat 50 x 10", FlatSection(50, 10), 500},
      {"pipe 60.3 x 3.91", PipeSection(60.3, 3.91), 692.673742},   // pi/4 (60.3^2 - 52.48^2)
      {"pipe, wall of half the diameter", PipeSection(2, 1), std::numbers::pi},
      // 2t(B+H-2t) less the corners' (4 - pi)(ro^2 - ri^2), ro = 2t to 6 mm, ri = ro - t.
      {"tube 40 x 40 x 2", TubeSection(40, 40, 2, 1), 293.699112},
      {"tube 100 x 50 x 5", TubeSection(100, 50, 5, 1), 1335.619449},
      {"tube 100 x 100 x 10, ro = 2.5t", TubeSection(100, 100, 10, 1), 3256.637061},
      {"tube 200 x 200 x 12.5, ro = 3t", TubeSection(200, 200, 12.5, 1), 8704.369261},
      {"tube 2 x 2 x 0.25 in, ro = 2.5t", TubeSection(2, 2, 0.25, 25.4), 1.535398},
      {"angle 50 x 50 x 5", AngleSection(50, 50, 5), 475},
      {"angle 75 x 50 x 6", AngleSection(75, 50, 6), 714},
  };
  for (const auto& test : cases) EXPECT_NEAR(test.area, test.expected, 1e-6) << test.shape;
}

TEST(CrossSections, DensityByTheExactFactors) {
  // 1 lb/in3 is 0.45359237 kg / 0.0254^3 m3.
  EXPECT_NEAR(KilogramsPerCubicMetre(1), 27679.904710, 1e-6);
  EXPECT_NEAR(KilogramsPerCubicMetre(0.29), 8027.172366, 1e-6);
}

// ASME B36.19M tabulates its weights for carbon steel, at B36.10M's mass formula
// 0.0246615 (D - t) t kg/m, which is 7850 kg/m3: the ring of the table's own millimetres at
// that density gives the published kilograms per metre, to their two decimals.
TEST(PipeSizes, WeighAsTheStandardPublishes) {
  constexpr double kCarbonSteel = 7850;  // kg/m3
  const struct {
    const char* nps;
    const char* schedule;
    double kilograms_per_metre;
  } rows[] = {{"1/2", "40S", 1.27}, {"1", "80S", 3.24}, {"2", "40S", 5.44}};
  for (const auto& row : rows) {
    const Found<PipeSize> found = FindPipe(row.nps, row.schedule, false);
    ASSERT_NE(found.entry, nullptr) << row.nps << " " << found.refusal;
    const double per_metre = kCarbonSteel * PipeSection(found.entry->outside_mm, found.entry->wall_mm) / 1e6;
    EXPECT_NEAR(per_metre, row.kilograms_per_metre, 0.005) << "NPS " << row.nps << " " << row.schedule;
  }
}

// Each row as the standards print it: its millimetres are its inches to the published
// rounding, the wall leaves a bore, and the sizes go up.
TEST(PipeSizes, EveryRowIsOneTheStandardCouldHold) {
  const std::vector<PipeSize>& sizes = PipeSizes();
  ASSERT_GE(sizes.size(), 120u);
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const PipeSize& pipe = sizes[k];
    SCOPED_TRACE("NPS " + pipe.nps + " " + pipe.schedule);
    EXPECT_NEAR(pipe.outside_mm, pipe.outside_in * 25.4, 0.6);  // 18 in is 457 mm in the table
    EXPECT_NEAR(pipe.wall_mm, pipe.wall_in * 25.4, 0.011);
    EXPECT_LT(2 * pipe.wall_in, pipe.outside_in);
    if (k > 0) {
      EXPECT_GE(pipe.dn, sizes[k - 1].dn);
    }
  }
  EXPECT_EQ(sizes.front().nps, "1/8");
  EXPECT_EQ(sizes.back().nps, "24");
}

TEST(PipeSizes, FoundByAnyWritingOrRefusedNamingTheNearest) {
  const struct {
    const char* size;
    const char* schedule;
    bool bare_is_dn;
    double outside_in;  // 0 when refused
    const char* refusal;
  } cases[] = {
      {"2", "40S", false, 2.375, ""},
      {"2in", "sch40s", false, 2.375, ""},
      {"NPS 1-1/2", "Sch 10S", false, 1.9, ""},
      {"1 1/2", "schedule 80s", false, 1.9, ""},
      {"1.5", "XXS", false, 1.9, ""},
      {"DN50", "40S", false, 2.375, ""},
      {"50", "40S", true, 2.375, ""},
      {"24", "160", false, 24, ""},
      {"2-3/4", "40S", false, 0, "no pipe of NPS 2-3/4 in the table: the nearest are NPS 2-1/2 and NPS 3"},
      {"30", "10S", false, 0, "no pipe of NPS 30 in the table: the largest is NPS 24"},
      {"1/16", "40S", false, 0, "no pipe of NPS 1/16 in the table: the smallest is NPS 1/8"},
      {"DN 55", "40S", false, 0, "no pipe of DN 55 in the table: the nearest are DN 50 and DN 65"},
      {"1/8", "5S", false, 0, "NPS 1/8 has no schedule '5S' in the table: it has 10S, 40S, 80S"},
      {"14", "40S", false, 0, "NPS 14 has no schedule '40S' in the table: it has 5S, 10S, 40, 80, 160"},
      {"two", "40S", false, 0, "'two' is not a pipe size: NPS 1/8 to 24 (as 2, 1-1/2) or DN 6 to 600"},
      {"-2", "40S", false, 0, "'-2' is not a pipe size: NPS 1/8 to 24 (as 2, 1-1/2) or DN 6 to 600"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.size) + " " + test.schedule);
    const Found<PipeSize> found = FindPipe(test.size, test.schedule, test.bare_is_dn);
    if (test.outside_in == 0) {
      EXPECT_EQ(found.entry, nullptr);
      EXPECT_EQ(found.refusal, test.refusal);
    } else {
      ASSERT_NE(found.entry, nullptr) << found.refusal;
      EXPECT_EQ(found.entry->outside_in, test.outside_in);
    }
  }
}

TEST(SheetGauges, TheFractionsOfTheStandardGauge) {
  const struct {
    const char* typed;
    double inches;
    double millimetres;
  } cases[] = {{"16", 0.0625, 1.5875}, {"16ga", 0.0625, 1.5875}, {"#10", 0.140625, 3.571875},
               {"7 gauge", 0.1875, 4.7625}, {"30GA", 0.0125, 0.3175}, {"3g", 0.25, 6.35}};
  for (const auto& test : cases) {
    const Found<SheetGauge> found = FindSheetGauge(test.typed);
    ASSERT_NE(found.entry, nullptr) << test.typed << ": " << found.refusal;
    EXPECT_EQ(found.entry->inches, test.inches) << test.typed;
    EXPECT_EQ(found.entry->millimetres, test.millimetres) << test.typed;
  }
  for (const SheetGauge& gauge : SheetGauges()) EXPECT_DOUBLE_EQ(gauge.millimetres, gauge.inches * 25.4) << gauge.gauge;
  EXPECT_EQ(FindSheetGauge("31ga").refusal, "no sheet gauge 31 in the table: sheet gauges run from 3 to 30");
  EXPECT_EQ(FindSheetGauge("2.5ga").refusal, "'2.5ga' is not a sheet gauge: sheet gauges run from 3 to 30");
}

TEST(WireGauges, TheTradesWritingsAndNoOthers) {
  const struct {
    const char* typed;
    int gauge;  // 99 when refused
  } cases[] = {{"12", 12}, {"0", 0}, {"1/0", 0}, {"00", -1}, {"2/0", -1}, {"000", -2}, {"0000", -3},
               {"4/0", -3}, {"40", 40}, {"41", 99}, {"5/0", 99}, {"00000", 99}, {"-1", 99}, {"12.5", 99}, {"", 99}};
  for (const auto& test : cases) {
    const std::optional<int> gauge = WireGaugeNamed(test.typed);
    if (test.gauge == 99) {
      EXPECT_FALSE(gauge) << test.typed;
    } else {
      EXPECT_EQ(gauge, test.gauge) << test.typed;
    }
  }
  EXPECT_EQ(WireGaugeName(-3), "4/0");
  EXPECT_EQ(WireGaugeName(12), "12");
}

}  // namespace
}  // namespace keldora
