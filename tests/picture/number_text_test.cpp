#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/failure.h"
#include "picture/picture.h"

namespace keldora {
namespace {

struct SingleTextCase {
  float value;
  std::string expected;
};

TEST(NumberText, Singles) {
  const float infinity = std::numeric_limits<float>::infinity();
  const std::vector<SingleTextCase> cases = {
      {12345678, " 1.234568E+07"},
      {0.00000001f, " 1E-08"},
      {1234567, " 1234567"},
      {2.5f, " 2.5"},
      {100, " 100"},
      {0.5f, " .5"},
      {0.001f, " .001"},
      {0, " 0"},
      {-0.0f, " 0"},
      {-3.25f, "-3.25"},
      {0.1f, " .1"},
      {2.675f, " 2.675"},
      {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"},
      {9999999, " 9999999"},
      {10000000, " 1E+07"},
      {16777216, " 1.677722E+07"},
      {1048576.5f, " 1048577"},  // an exact half at the seventh digit rounds up
      {2097152.5f, " 2097153"},
      {0.1234567f, " .1234567"},
      {0.01234567f, " 1.234567E-02"},
      {0.0000001f, " .0000001"},
      {0.00000012f, " 1.2E-07"},
      {0.0000012f, " .0000012"},     // e = -7: plain whatever the digits
      {0.00000123f, " 1.23E-06"},    // e = -8: exponential though above 0.000001
      {0.000001f, " .000001"},       // stored as 9.99999997e-07; the carry makes it plain
      {-0.000123f, "-.000123"},
      {3.4028235e38f, " 3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
      {infinity, " INF"},
      {-infinity, "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), " NAN"},
  };
  for (const SingleTextCase& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.expected) << "value " << static_cast<double>(c.value);
  }
}

TEST(NumberText, Integers) {
  EXPECT_EQ(NumberText(std::int16_t{12}), " 12");
  EXPECT_EQ(NumberText(std::int16_t{-3}), "-3");
  EXPECT_EQ(NumberText(std::int16_t{0}), " 0");
  EXPECT_EQ(NumberText(std::int16_t{62}), " 62");
  EXPECT_EQ(NumberText(std::int16_t{32767}), " 32767");
  EXPECT_EQ(NumberText(std::int16_t{-32768}), "-32768");
}

std::vector<int> g_failures;
void RecordFailure(int number) { g_failures.push_back(number); }

class RoundToIntegerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_failures.clear();
    SetFailureHandler(RecordFailure);
  }
  void TearDown() override { SetFailureHandler(nullptr); }
};

TEST_F(RoundToIntegerTest, NearestWithHalvesToEven) {
  const std::vector<std::pair<float, int>> cases = {
      {2.5f, 2},      {3.5f, 4},     {-2.5f, -2},   {38.5f, 38},     {26.5f, 26},
      {0.5f, 0},      {1.5f, 2},     {-0.5f, 0},    {-1.5f, -2},     {2.4999998f, 2},
      {2.5000002f, 3}, {-3.7f, -4},  {7, 7},        {32767.4f, 32767}, {-32768.5f, -32768},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(RoundToInteger(value), expected) << "value " << static_cast<double>(value);
  }
  EXPECT_TRUE(g_failures.empty());
}

TEST_F(RoundToIntegerTest, OverflowRaisesFailureSix) {
  const float infinity = std::numeric_limits<float>::infinity();
  const std::vector<float> cases = {32767.5f, -32768.6f, 1e10f, -1e10f, infinity, -infinity,
                                    std::numeric_limits<float>::quiet_NaN()};
  for (const float value : cases) {
    g_failures.clear();
    EXPECT_EQ(RoundToInteger(value), 0) << "value " << static_cast<double>(value);
    EXPECT_EQ(g_failures, std::vector<int>{kFailOverflow}) << "value " << static_cast<double>(value);
  }
}

}  // namespace
}  // namespace keldora
