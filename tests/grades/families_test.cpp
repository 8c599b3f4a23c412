// The families table: its rows, and a damaged one named by its line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grades/families_file.h"

namespace keldora::testing {
namespace {

TEST(Families, RowsAndTheFaultsOfADamagedTable) {
  const FamilyTable table = ParseFamilies("# comment\nGrade\tFamily\n2205\tduplex\n\n17-4PH\tprecipitation hardening\n");
  ASSERT_EQ(table.problem, "");
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[1].grade, "17-4PH");
  EXPECT_EQ(table.rows[1].family, "precipitation hardening");
  const struct {
    const char* text;
    const char* problem;
  } damaged[] = {
      {"Grade\tKind\n", "line 1: the header must be Grade, Family"},
      {"Grade\tFamily\n304\taustenite\n", "line 2: Family \"austenite\" is none of"},
      {"Grade\tFamily\n304\n", "line 2: 1 cells, 2 needed"},
      {"Grade\tFamily\n\taustenitic\n", "line 2: Grade is empty"},
      {"# only a comment\n", "no header"},
  };
  for (const auto& test : damaged) {
    SCOPED_TRACE(test.text);
    const FamilyTable parsed = ParseFamilies(test.text);
    EXPECT_TRUE(parsed.rows.empty());
    EXPECT_EQ(parsed.problem.substr(0, std::string(test.problem).size()), test.problem);
  }
}

}  // namespace
}  // namespace keldora::testing
