// The class of a place by the factors of EN 1993-1-4 Annex A, and the grades it allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "corrosion_class/resistance_class.h"

namespace keldora::testing {
namespace {

std::array<int, 3> RowsOf(int f1, int f2, int f3) {
  return {RowOfValue(Factor::kChlorides, f1).value(), RowOfValue(Factor::kSulphurDioxide, f2).value(),
          RowOfValue(Factor::kCleaning, f3).value()};
}

TEST(ResistanceClass, TheSumAndItsClassAtEachLimit) {
  const struct {
    int f1, f2, f3, crf;
    const char* name;
  } cases[] = {
      {1, 0, 0, 1, "I"},       {1, 0, -7, 1, "I"},  // inside, F3 counts 0
      {1, -5, 0, -4, "II"},    {0, 0, 0, 0, "II"},     {0, -5, 0, -5, "II"},   {-3, -5, 0, -8, "III"},
      {-7, 0, 0, -7, "III"},   {0, 0, -7, -7, "III"},  {-7, -5, -2, -14, "III"}, {-15, 0, 0, -15, "IV"},
      {-10, -10, 0, -20, "IV"}, {-7, -10, -7, -24, "V"}, {-15, 0, -7, -22, "V"},  {-15, -10, -7, -32, "V"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::to_string(test.f1) + " " + std::to_string(test.f2) + " " + std::to_string(test.f3));
    const ClassAnswer answer = AnswerOfRows(RowsOf(test.f1, test.f2, test.f3));
    EXPECT_EQ(answer.crf, test.crf);
    ASSERT_NE(answer.limit, nullptr);
    EXPECT_EQ(answer.limit->name, test.name);
  }
  EXPECT_FALSE(RowOfValue(Factor::kChlorides, -5).has_value());
  EXPECT_FALSE(RowOfValue(Factor::kCleaning, 1).has_value());
}

TEST(ResistanceClass, DistancesAndConcentrationsTakeTheMoreOnerousRowAtALimit) {
  const struct {
    double km;
    int sea_value, road_value;
  } distances[] = {
      {20, 0, 0}, {10, -3, 0}, {1.5, -3, 0}, {1, -7, 0}, {0.5, -7, 0}, {0.25, -15, 0}, {0.1, -15, -3}, {0.05, -15, -3},
      {0.01, -15, -7}, {0, -15, -7},
  };
  for (const auto& test : distances) {
    SCOPED_TRACE(test.km);
    EXPECT_EQ(FactorRows(Factor::kChlorides)[ChlorideRowOfSea(test.km, false)].value, test.sea_value);
    EXPECT_EQ(FactorRows(Factor::kChlorides)[ChlorideRowOfRoad(test.km)].value, test.road_value);
  }
  EXPECT_EQ(FactorRows(Factor::kChlorides)[ChlorideRowOfSea(0.2, true)].value, -10) << "Baltic";
  const struct {
    double concentration;
    int value;
  } air[] = {{0, 0}, {9.9, 0}, {10, -5}, {89, -5}, {90, -10}, {250, -10}};
  for (const auto& test : air)
    EXPECT_EQ(FactorRows(Factor::kSulphurDioxide)[SulphurDioxideRowOf(test.concentration).value()].value, test.value)
        << test.concentration;
  EXPECT_FALSE(SulphurDioxideRowOf(251).has_value()) << "beyond the table";
  EXPECT_FALSE(SulphurDioxideRowOf(-1).has_value());
  EXPECT_FALSE(SulphurDioxideRowOf(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(ResistanceClass, GradesOfTheClassAndAboveLowestClassFirst) {
  const auto first_class_of = [](const ClassAnswer& answer, std::string_view en) {
    for (const ClassGrade* grade : QualifyingGrades(answer))
      if (grade->en_number == en) return grade->class_number;
    return 0;
  };
  const ClassAnswer two = AnswerOfRows(RowsOf(0, 0, 0));
  EXPECT_EQ(first_class_of(two, "1.4307"), 2);
  EXPECT_EQ(first_class_of(two, "1.4404"), 3);
  EXPECT_EQ(first_class_of(two, "1.4462"), 4);
  EXPECT_EQ(first_class_of(two, "1.4410"), 5);
  EXPECT_EQ(first_class_of(two, "1.4016"), 0) << "class I does not qualify";
  const std::vector<const ClassGrade*> grades = QualifyingGrades(two);
  EXPECT_TRUE(std::is_sorted(grades.begin(), grades.end(),
                             [](const ClassGrade* a, const ClassGrade* b) { return a->class_number < b->class_number; }));
  const ClassAnswer five = AnswerOfRows(RowsOf(-15, -10, -7));
  EXPECT_EQ(QualifyingGrades(five).size(), 3u);

  const std::vector<std::string> lines =
      AnswerLines(AnswerOfRows(RowsOf(-7, 0, 0)), [](std::string_view en) { return en == "1.4404" ? "316L" : ""; });
  bool named = false;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 78u) << line;
    named = named || line.find("1.4404 (316L)") != std::string::npos;
    EXPECT_EQ(line.find("1.4301"), std::string::npos) << "class II does not qualify for -7";
  }
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace keldora::testing
