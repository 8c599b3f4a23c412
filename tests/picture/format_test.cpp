#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "picture/picture.h"

namespace keldora {
namespace {

struct PictureCase {
  std::string picture;
  std::vector<PictureValue> values;
  std::string expected;
};

std::string Describe(const PictureCase& c) {
  std::string text = "picture \"" + c.picture + "\" with";
  for (const PictureValue& value : c.values) {
    char number[64];
    std::snprintf(number, sizeof number, " %.9g", static_cast<double>(value.Number()));
    text += value.IsNumber() ? std::string(number) : " \"" + value.Text() + "\"";
  }
  return text;
}

void ExpectAll(const std::vector<PictureCase>& cases) {
  for (const PictureCase& c : cases) {
    EXPECT_EQ(FormatWithPicture(c.picture, c.values), c.expected) << Describe(c);
  }
}

float Below(float value) { return std::nextafter(value, 0.0f); }
float Above(float value) { return std::nextafter(value, 2 * value); }

TEST(PictureFormat, WorkedExamplesOfTheSheets) {
  ExpectAll({
      {"Tensile Strength  ###,### psi", {75000}, "Tensile Strength   75,000 psi"},
      {"Elongation             ## %", {40}, "Elongation             40 %"},
      {"Density                    .### lb/in3", {0.29f}, "Density                    .290 lb/in3"},
      {"Ni   ##.##        Cr   ##.##", {8.5f, 18}, "Ni    8.50        Cr   18.00"},
      {"Service Temp.         #,###\xF8" "C    #,###\xF8" "F", {870, 1598},
       "Service Temp.           870\xF8" "C    1,598\xF8" "F"},
      {" \\   \\              ", {"304"}, " 304                "},
      {"##", {123}, "%123"},
      {"###", {0}, "  0"},
  });
}

TEST(PictureFormat, FitAndLeadingZero) {
  ExpectAll({
      {"###,###", {1234}, "  1,234"},
      {"##.##", {0.5f}, " 0.50"},
      {"##.##", {-0.5f}, "-0.50"},
      {"#.##", {-0.5f}, "-.50"},
      {"#.##", {0.5f}, "0.50"},
      {".###", {0.25f}, ".250"},
      {"##.##", {-0.001f}, "-0.00"},
      {"#.##", {-0.001f}, "-.00"},
      {"##", {0.4f}, " 0"},
      {"##", {0.5f}, " 1"},
      {"##", {-7}, "-7"},
      {"#,###,###", {1234567}, "1,234,567"},
      {"######,###.#", {1234567.5f}, " 1,234,567.5"},
      {"#####,##.##", {1000}, "   1,000.00"},
      {"#,###", {999}, "  999"},
      {"###.", {5}, "  5."},
      // A sign that takes the only free position leaves no blank for the "0".
      {"#", {-0.4f}, "-"},
      {"###", {-0.4f}, " -0"},
      {"#,###", {-999}, " -999"},
      {"###,###", {-1234}, " -1,234"},
      {"#####,##.##", {-1234.5f}, "  -1,234.50"},
  });
}

// Rounding starts from the stored single written to 16 significant digits.
TEST(PictureFormat, RoundsHalfUpFromTheStoredValue) {
  ExpectAll({
      {"##.##", {0.004f}, " 0.00"},
      {"##.##", {0.005f}, " 0.00"},  // stored as 0.00499999988...
      {"##.##", {0.125f}, " 0.13"},
      {"#.##", {2.675f}, "2.67"},    // stored as 2.67499995...
      {".##########", {0.1f}, ".1000000015"},
      {".####################", {0.1f}, ".10000000149011610000"},
      {"#.###", {0.1875f}, "0.188"},
      {"#.###", {0.0625f}, "0.063"},
      {"#.#", {0.25f}, "0.3"},
      {"#.#", {Below(0.25f)}, "0.2"},
      {"#.#", {-0.25f}, "-.3"},
      {"#.#", {0.35f}, "0.3"},  // stored below the half
      {"#.#", {0.55f}, "0.6"},  // stored above the half
      {"##", {2.5f}, " 3"},
      {"##", {3.5f}, " 4"},
      {"##", {-2.5f}, "-3"},
      {"##", {Below(2.5f)}, " 2"},
      {"##", {Above(2.5f)}, " 3"},
      {"#.##", {9.995f}, "9.99"},  // stored as 9.99499988...
      {"#.##", {9.996f}, "%10.00"},  // the carry makes the value overflow
      // Exactly 0.10010015219449996948...: the 16-digit form ends in ...194500, which rounds up.
      {".############", {std::bit_cast<float>(std::uint32_t{1036845391})}, ".100100152195"},
  });
}

TEST(PictureFormat, OverflowUpToFourPositions) {
  ExpectAll({
      {"###,###", {999999.6f}, "%1,000,000"},
      {"##.###", {12345}, "%12345.000"},
      {"#.###", {12.5f}, "%12.500"},
      {"##", {99.5f}, "%100"},
      {"##", {-12}, "%-12"},
      {".###", {-0.25f}, "%-.250"},
      {"#", {12345}, "%12345"},
      {"Ni ## max", {123}, "Ni %123 max"},
      // Exactly four positions over, the sign and the commas counting as positions.
      {"##", {-12345}, "%-12345"},
      {"##.###", {123456}, "%123456.000"},
      {"###,###", {123456789}, "%123,456,792"},
      {"#.#", {99999.94f}, "%99999.9"},
  });
}

TEST(PictureFormat, ExponentialOverflowFromFivePositions) {
  ExpectAll({
      {"##.###", {1234567}, "% 1.235E+06"},
      {"##.#", {-123456}, "%-1.2E+05"},
      {"##.#", {9960000}, "% 1.0E+07"},
      {"#", {123456}, "% 1E+05"},
      {".###", {123456}, "% .123E+06"},
      {"###", {12345678}, "% 12E+06"},
      {"##", {3.4028235e38f}, "% 3E+38"},
      {"##", {-123456}, "%-1E+05"},
      {"###.#", {3.4028235e38f}, "% 34.0E+37"},
      {"#.#", {99999.96f}, "% .1E+06"},  // rounding to the field's place makes it five over
      // Grouped fields write the mantissa without commas.
      {"###,###", {1e12f}, "% 100000E+07"},
      {"#,###", {-98765432}, "%-9877E+04"},
  });
}

TEST(PictureFormat, TextFields) {
  ExpectAll({
      {"\\   \\", {"abcdef"}, "abcde"},
      {"\\    \\|", {"ab"}, "ab    |"},
      {"\\\\", {"XYZ"}, "XY"},
      {"[\\ \\]", {""}, "[   ]"},
      {"a\\b ##", {5}, "a\\b  5"},
      {"   \\      \\", {"304L"}, "   304L    "},
  });
}

TEST(PictureFormat, TextFieldsOfEveryWidthInUse) {
  const std::string long_text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (const std::size_t width : {5, 6, 7, 8, 10, 14, 20, 21, 30}) {
    const std::string picture = "\\" + std::string(width - 2, ' ') + "\\|";
    EXPECT_EQ(FormatWithPicture(picture, {long_text}), long_text.substr(0, width) + "|") << "width " << width;
    EXPECT_EQ(FormatWithPicture(picture, {"304"}), "304" + std::string(width - 3, ' ') + "|") << "width " << width;
  }
}

TEST(PictureFormat, ValuesWalkThePicture) {
  ExpectAll({
      {"A ## B ##|", {1, 2, 3}, "A  1 B  2|A  3 B "},
      {"Ni ##.## max", {1}, "Ni  1.00 max"},
      {"## and \\  \\ end", {7, "abcd"}, " 7 and abcd end"},
      {"Total ###", {}, "Total "},
      {"no fields", {1}, "no fields"},
      {"#.#.#", {1, 2}, "1.0%2.0"},
  });
}

TEST(PictureFormat, MismatchedAndNonFiniteValues) {
  const float infinity = std::numeric_limits<float>::infinity();
  ExpectAll({
      {"|##.##|", {"12"}, "| 0.00|"},
      {"|\\  \\|", {12}, "|    |"},
      {"|##.##|", {infinity}, "|%INF|"},
      {"|###,###|", {-infinity}, "|%-INF|"},
      {"|.###|", {std::numeric_limits<float>::quiet_NaN()}, "|%NAN|"},
  });
}

}  // namespace
}  // namespace keldora
