#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picture/picture.h"

namespace keldora {
namespace {

struct ScanCase {
  std::string text;
  float value;
  std::size_t length;
};

TEST(NumericValue, ReadsTheNumberAtTheStart) {
  const float infinity = std::numeric_limits<float>::infinity();
  const std::vector<ScanCase> cases = {
      {"5", 5, 1},
      {"P", 0, 0},
      {std::string("\0H", 2), 0, 0},
      {"", 0, 0},
      {"  12.5ab", 12.5f, 6},
      {"abc", 0, 0},
      {"\t\n 42", 42, 5},
      {"-7.25", -7.25f, 5},
      {"+3", 3, 2},
      {".5", 0.5f, 2},
      {"5.", 5, 2},
      {"-.5", -0.5f, 3},
      {"-", 0, 0},
      {".", 0, 0},
      {"--5", 0, 0},
      {"1.5E3", 1500, 5},
      {"1.5e-3", 0.0015f, 6},
      {"2D2", 200, 3},
      {"2d+2", 200, 4},
      {"1E", 1, 2},
      {"1E+", 1, 3},
      {"1 5", 1, 1},  // blanks end a number
      {"1,5", 1, 1},
      {"3E 2", 3, 2},
      {"0.1", 0.1f, 3},
      {"16777217", 16777216, 8},  // correctly rounded to the nearest single
      {"0.000000000000000000000000000000000000000000001", 1.4e-45f, 47},
      {"1e39", infinity, 4},
      {"-1e39", -infinity, 5},
      {"1e-50", 0, 5},
      {"1E99999999999999999999", infinity, 22},
      {"&H1F", 31, 4},
      {"&hff", 255, 4},
      {"&HFFFF", 65535, 6},
      {"&O17", 15, 4},
      {"&o17", 15, 4},
      {"&17", 15, 3},
      {"&18", 1, 2},
      {" &H1Fz", 31, 5},
      {"&H", 0, 0},
      {"&HG", 0, 0},
      {"&8", 0, 0},
      {"&", 0, 0},
      {"&X1", 0, 0},
      {"&O777777777777777777777777777777777777777777777", infinity, 47},
  };
  for (const ScanCase& c : cases) {
    const NumericScan scan = ScanNumber(c.text);
    EXPECT_EQ(scan.value, c.value) << "text \"" << c.text << "\"";
    EXPECT_EQ(scan.length, c.length) << "text \"" << c.text << "\"";
    EXPECT_EQ(NumericValue(c.text), c.value) << "text \"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace keldora
