// `keldora crc` on the bundled data: the class of a place by its factors or by what is known
// of it, and the refusals of what cannot be told.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/binary_run.h"
#include "support/data_files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

Outcome Crc(const std::string& arguments) {
  const TempFolder elsewhere;
  return RunKeldora(elsewhere.path(), "crc " + arguments,
                    "KELDORA_DATA='" + RunFolder().string() + "' XDG_CONFIG_HOME='" + elsewhere.path().string() + "'");
}

TEST(Crc, ThePlaceGivesTheSameClassAsItsFactors) {
  const struct {
    const char* named;
    const char* factors;
    const char* class_name;
  } cases[] = {
      {"--sea 0.5 --so2 5 --washing rain", "--f1 -7 --f2 0 --f3 0", "III"},  // 500 m from the Atlantic, rain-washed
      {"--sea 0.1 --so2 5 --washing rain", "--f1 -15 --f2 0 --f3 0", "IV"},
      {"--sea 0.1 --baltic --so2 5 --washing cleaning", "--f1 -10 --f2 0 --f3 -2", "III"},
      {"--sea 50 --road 0.05 --so2 30 --washing none", "--f1 -3 --f2 -5 --f3 -7", "IV"},  // -15
      {"--tunnel --road 0.005 --so2 120 --washing none", "--f1 -10 --f2 -10 --f3 -7", "V"},
      {"--inside --so2 1", "--f1 1 --f2 0 --f3 -7", "I"},
      {"--sea 20 --so2 0 --washing rain", "--f1 0 --f2 0 --f3 0", "II"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.named);
    const Outcome named = Crc(std::string(test.named) + " --format json");
    ASSERT_EQ(named.status, 0) << named.err;
    const auto json = nlohmann::json::parse(named.out);
    EXPECT_EQ(json.at("class"), test.class_name);
    EXPECT_EQ(json, nlohmann::json::parse(Crc(std::string(test.factors) + " --format json").out));
    EXPECT_EQ(json.at("grades").front().at("class"), test.class_name) << "the lowest class that qualifies first";
  }
}

TEST(Crc, RefusesWhatCannotBeTold) {
  const struct {
    const char* arguments;
    const char* said;
  } cases[] = {
      {"--sea 0.5 --washing rain", "F2, the exposure to sulphur dioxide"},
      {"--f2 0 --f3 0", "F1, the exposure to chlorides"},
      {"--f1 -3 --f2 0", "F3, the cleaning regime"},
      {"--f1 -4 --f2 0 --f3 0", "--f1 is one of 1, 0, -3, -7, -10, -15"},
      {"--f1 -3 --sea 2 --f2 0 --f3 0", "not both"},
      {"--inside --sea 2 --f2 0", "--inside is a controlled environment"},
      {"--sea -1 --f2 0 --f3 0", "0 km or more"},
      {"--road nan --f2 0 --f3 0", "0 km or more"},
      {"--sea 1 --so2 300 --f3 0", "0 to 250"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.arguments);
    const Outcome outcome = Crc(test.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find(test.said), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
}

}  // namespace
}  // namespace keldora::testing
