// `keldora weight` as a script meets it: each shape's weight, the refusals, records, and a
// cut list with a bad line in it. 304 and 316 weigh 0.29 lb/in3 (8027.17 kg/m3), 303 too.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/binary_run.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

Outcome Weight(const std::string& arguments, const std::string& input = "") {
  const TempFolder elsewhere;
  std::string command = "weight " + arguments;
  if (!input.empty()) {
    elsewhere.Write("cuts.csv", input);
    command += " --list '" + (elsewhere.path() / "cuts.csv").string() + "'";
  }
  return RunKeldora(elsewhere.path(), command,
                    "KELDORA_DATA='" + RunFolder().string() + "' XDG_CONFIG_HOME='" + elsewhere.path().string() + "'");
}

// Worked by hand from each shape's cross-section, the length and 0.29 lb/in3.
TEST(WeightCommand, EachShapeWeighsItsCrossSection) {
  const struct {
    const char* arguments;
    const char* line;
  } cases[] = {
      // pi x 0.154 x (2.375 - 0.154) in2 x 236.22 in x 0.29
      {"pipe 316L 2in sch40s 6m --units us", "AISI 316L pipe NPS 2 (DN 50) 40S x 6m: 73.61 lb (33.39 kg)"},
      // the same from the standard's millimetres: pi x 3.91 x 56.39 mm2 x 6 m x 8027.17
      {"pipe 316L DN50 40S 6m --units si", "AISI 316L pipe NPS 2 (DN 50) 40S x 6m: 33.36 kg (73.55 lb)"},
      {"square 316 1in 12ft --units us", "AISI 316 square 1in x 12ft: 41.76 lb (18.94 kg)"},
      {"hex 304 1in 12ft --units us", "AISI 304 hex 1in x 12ft: 36.17 lb (16.40 kg)"},
      {"hex 303 25mm 3m --units si", "AISI 303 hex 25mm x 3m: 13.03 kg (28.74 lb)"},
      {"flat 316 2in 0.25in 20ft --units us", "AISI 316 flat 2in x 0.25in x 20ft: 34.80 lb (15.79 kg)"},
      // 2t(B+H-2t) - (4-pi) 3t^2 = 293.70 mm2
      {"tube 304 40mm 40mm 2mm 6m --units si", "AISI 304 tube 40mm x 40mm x 2mm x 6m: 14.15 kg (31.19 lb)"},
      {"tube 304 40mm 2mm 6m --units si", "AISI 304 tube 40mm x 2mm x 6m: 14.15 kg (31.19 lb)"},
      {"angle 316 2in 0.25in 20ft --units us", "AISI 316 angle 2in x 0.25in x 20ft: 65.25 lb (29.60 kg)"},
      {"angle 304 75mm 50mm 6mm 6m --units si", "AISI 304 angle 75mm x 50mm x 6mm x 6m: 34.39 kg (75.81 lb)"},
      // 16 gauge is 1/16 in
      {"sheet 304 96in 48in 16ga --units us", "AISI 304 sheet 96in x 48in x 16ga: 83.52 lb (37.88 kg)"},
      {"plate 304 2000mm 1000mm 16GA --units si", "AISI 304 plate 2000mm x 1000mm x 16GA: 25.49 kg (56.19 lb)"},
      {"pipe 316L 2in sch40s 6m --pieces 4 --units us",
       "AISI 316L pipe NPS 2 (DN 50) 40S x 6m, 4 pieces: 294.44 lb (133.56 kg)"},
      // AWG 0000 and 4/0 are 0.46 in, twice gauge 6; a number with a point is a diameter in inches.
      {"wire 304 0000 100ft --units us", "AISI 304 wire 0000 x 100ft: 57.83 lb (26.23 kg)"},
      {"wire 304 4/0 100ft --units us", "AISI 304 wire 4/0 x 100ft: 57.83 lb (26.23 kg)"},
      {"wire 304 0.081 100ft --units us", "AISI 304 wire 0.081 x 100ft: 1.79 lb (0.81 kg)"},
  };
  for (const auto& test : cases) {
    const Outcome outcome = Weight(test.arguments);
    EXPECT_EQ(outcome.status, 0) << test.arguments << ": " << outcome.err;
    EXPECT_EQ(outcome.out, std::string(test.line) + "\n") << test.arguments;
  }
}

TEST(WeightCommand, RefusesWhatIsNoWeightNamingTheLimits) {
  const std::string kLimits = "must be more than 0 and at most 10 km (10000m or 32808ft)";
  const std::string kGauges = "is not a wire gauge: gauges run from 4/0 (also 0000) to 40";
  const struct {
    const char* arguments;
    std::string err;
  } cases[] = {
      {"bar 304 1in 0m", "'0m': the length " + kLimits},
      {"plate 304 0in 1in 1in", "'0in': the length " + kLimits},
      {"bar 304 99999999999999999999mm 1m", "'99999999999999999999mm': the diameter " + kLimits},
      {"flat 304 50mm 10mm 10001m", "'10001m': the length " + kLimits},
      {"bar 304 -- -1in 1m", "'-1in': the diameter " + kLimits},
      {"wire 304 -- -1 100ft", "'-1' " + kGauges},
      {"wire 304 -- -100 100ft", "'-100' " + kGauges},
      {"wire 304 41 100ft", "'41' " + kGauges},
      {"wire 304 00000 100ft", "'00000' " + kGauges},
      {"plate 304 1m 1m 31ga", "no sheet gauge 31 in the table: sheet gauges run from 3 to 30"},
      {"pipe 304 2-3/4in 40S 1m", "no pipe of NPS 2-3/4 in the table: the nearest are NPS 2-1/2 and NPS 3"},
      {"pipe 304 1/8 5S 1m", "NPS 1/8 has no schedule '5S' in the table: it has 10S, 40S, 80S"},
      {"tube 304 40mm 20mm 6m", "the tube 40mm x 20mm x 6m: the wall must be less than half the smaller side"},
      {"angle 304 50mm 50mm 6m", "the angle 50mm x 50mm x 6m: the thickness must be less than the shorter leg"},
      {"square 304 1in 1m --pieces 0", "'0' is not a number of pieces: a whole number from 1 to 1000000"},
      {"square 304 1in 1m --pieces 2.5", "'2.5' is not a number of pieces: a whole number from 1 to 1000000"},
  };
  for (const auto& test : cases) {
    const Outcome outcome = Weight(test.arguments);
    EXPECT_EQ(outcome.status, 2) << test.arguments;
    EXPECT_EQ(outcome.out, "") << test.arguments;
    EXPECT_EQ(outcome.err, "keldora: " + test.err + "\n") << test.arguments;
  }
}

// The same keys whatever the units typed; each dimension back as it was given; in US units
// the kilograms are the pounds shown times 0.45359237, to the last bit.
TEST(WeightCommand, RecordsGiveDimensionsAsTyped) {
  const auto plate = nlohmann::json::parse(Weight("plate 304 2m 1000mm 0.25in --format json --units us").out);
  EXPECT_EQ(plate.at("designation"), "304");
  EXPECT_EQ(plate.at("length"), 2);
  EXPECT_EQ(plate.at("length_unit"), "m");
  EXPECT_EQ(plate.at("width"), 1000);
  EXPECT_EQ(plate.at("thickness"), 0.25);
  EXPECT_EQ(plate.at("thickness_unit"), "in");
  EXPECT_EQ(plate.at("weight_kg").get<double>(), plate.at("weight_lb").get<double>() * 0.45359237);
  const auto pipe = nlohmann::json::parse(Weight("pipe 316L 2in sch40s 6m --format json --units si").out);
  EXPECT_EQ(pipe.at("nps"), "2");
  EXPECT_EQ(pipe.at("dn"), 50);
  EXPECT_EQ(pipe.at("outside_diameter"), 60.3) << "the table's millimetres, not a conversion";
  EXPECT_EQ(pipe.at("wall"), 3.91);
  EXPECT_EQ(pipe.at("weight_lb").get<double>(), pipe.at("weight_kg").get<double>() / 0.45359237);
}

TEST(WeightCommand, CutListWeighsEveryGoodLineAndNamesTheBadOnes) {
  const std::string list =
      "shape,grade,dimensions,pieces\n"
      "pipe,316L,2in,sch40s,6m,4\n"
      "# a comment\n"
      "hex,303,25mm,3m,2\n"
      "cone,304,1m,1\n"
      "\"flat\",304,50mm,10mm,6m,1\r\n"
      "square,2207,1in,1m,1\n"
      "tube,304,40mm,40mm,2mm,6m,10\n";
  const Outcome text = Weight("--units us", list);
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out,
            "line 2: AISI 316L pipe NPS 2 (DN 50) 40S x 6m, 4 pieces: 294.44 lb (133.56 kg)\n"
            "line 4: AISI 303 hex 25mm x 3m, 2 pieces: 57.47 lb (26.07 kg)\n"
            "line 6: AISI 304 flat 50mm x 10mm x 6m: 53.09 lb (24.08 kg)\n"
            "line 8: AISI 304 tube 40mm x 40mm x 2mm x 6m, 10 pieces: 311.85 lb (141.45 kg)\n"
            "AISI 316L: 4 pieces, 294.44 lb (133.56 kg)\n"
            "AISI 303: 2 pieces, 57.47 lb (26.07 kg)\n"
            "AISI 304: 11 pieces, 364.94 lb (165.54 kg)\n"
            "Total: 17 pieces, 716.86 lb (325.16 kg)\n");
  EXPECT_NE(text.err.find("cuts.csv:5: no shape 'cone'"), std::string::npos) << text.err;
  EXPECT_NE(text.err.find("cuts.csv:7: no grade is named '2207'"), std::string::npos) << text.err;
  const auto json = nlohmann::json::parse(Weight("--units si --format json", list).out);
  EXPECT_EQ(json.at("pieces").size(), 4u);
  EXPECT_EQ(json.at("pieces")[1].at("line"), 4);
  EXPECT_EQ(json.at("by_grade")[2].at("designation"), "304");
  EXPECT_EQ(json.at("total").at("pieces"), 17);
  EXPECT_EQ(json.at("refused")[0].at("line"), 5);
  const Outcome csv = Weight("--units us --format csv", "square,304,1in,1m,3\n");
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n') + 1), "line,designation,shape,dimensions,pieces,weight_lb,weight_kg\r\n");
  EXPECT_NE(csv.out.find("\r\n,,total,,3,"), std::string::npos) << csv.out;
}

TEST(WeightCommand, CutListAndAPieceAreNotBoth) {
  const Outcome outcome = Weight("square 304 1in 1m", "square,304,1in,1m,3\n");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "keldora: weight: --list FILE takes no piece on the command line (the list names its pieces)\n");
  EXPECT_EQ(Weight("").status, 2);
}

}  // namespace
}  // namespace keldora::testing
