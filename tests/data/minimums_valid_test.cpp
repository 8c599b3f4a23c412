// The minimums table read as an engineer would: the standards' values that must come out right,
// every grade with a tensile, yield and elongation value of one kind or the other, and each row
// inside what its standard can hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/alloy_tables.h"
#include "grades/minimums.h"
#include "support/data_files.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using namespace testing::tables;

std::vector<MinimumSet> BundledMinimums() {
  const MinimumTable table = ParseMinimums(ReadBytes(fs::path(KELDORA_DATA_DIR) / "minimums.tsv"));
  EXPECT_EQ(table.problem, "");
  return table.rows;
}

const MinimumSet* Find(const std::vector<MinimumSet>& rows, std::string_view grade, std::string_view standard) {
  for (const MinimumSet& row : rows)
    if (row.grade == grade && row.standard == standard) return &row;
  return nullptr;
}

TEST(Minimums, TheStandardsExamplesComeOutRight) {
  const std::vector<MinimumSet> rows = BundledMinimums();
  const struct {
    std::string_view grade;
    float tensile_ksi, yield_ksi, elongation, hardness;
  } cases[] = {
      {"2507", 116, 80, 15, 310}, {"2205", 95, 65, 25, 293}, {"304L", 70, 25, 40, 201}, {"904L", 71, 31, 35, 0},
      {"2304", 87, 58, 25, 290},  {"316L", 70, 25, 40, 217}, {"17-4PH", 190, 170, 10, 388},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.grade));
    const MinimumSet* row = test.grade == "17-4PH" ? Find(rows, test.grade, "ASTM A564") : Find(rows, test.grade, "ASTM A240");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tensile_ksi, test.tensile_ksi);
    EXPECT_EQ(row->yield_ksi, test.yield_ksi);
    EXPECT_EQ(row->elongation, test.elongation);
    EXPECT_EQ(row->hardness_hb, test.hardness);
  }
  EXPECT_TRUE(Find(rows, "17-4PH", "ASTM A564")->hardness_is_minimum) << "an aged grade's hardness is a floor";
  EXPECT_FALSE(Find(rows, "2507", "ASTM A240")->hardness_is_minimum);
}

// An ASTM row states both systems, which agree within the standard's own rounding (75 ksi is
// 517 MPa, which A240M gives as 515; 31 ksi is 214, given as 220), never by a slip of a line.
TEST(Minimums, EveryRowIsInsideWhatItsStandardCanHold) {
  std::set<std::string> grades;
  for (const AlloyRow& row : BothTables()) grades.insert(row.AisiType);
  for (const MinimumSet& row : BundledMinimums()) {
    SCOPED_TRACE(row.grade + " " + row.standard);
    EXPECT_TRUE(grades.count(row.grade)) << "names no grade of the alloy tables";
    EXPECT_FALSE(row.condition.empty());
    const bool en = row.standard.starts_with("EN 10088-2 ");
    EXPECT_TRUE(en || row.standard.starts_with("ASTM A")) << "the standard is named";
    if (en) {
      EXPECT_EQ(row.tensile_ksi, 0) << "EN states MPa only";
      EXPECT_GT(row.tensile_max_mpa, row.tensile_mpa) << "an EN tensile range";
    }
    for (const auto& [ksi, mpa] : {std::pair{row.tensile_ksi, row.tensile_mpa}, std::pair{row.yield_ksi, row.yield_mpa}})
      if (ksi > 0) {
        EXPECT_NEAR(mpa, ksi * 6.894757f, 0.04f * mpa) << ksi << " ksi, " << mpa << " MPa";
      }
    if (row.yield_mpa > 0) {
      EXPECT_LT(row.yield_mpa, row.tensile_mpa);
    }
    EXPECT_LE(row.elongation, 60);
  }
}

// A grade shows strengths and ductility of one kind or the other; the free-machining and
// martensitic bar grades, whose standards set a hardness only, have typical values.
TEST(Minimums, NoGradeIsLeftWithoutTensileYieldAndElongation) {
  const std::vector<MinimumSet> rows = BundledMinimums();
  for (const AlloyRow& grade : BothTables()) {
    SCOPED_TRACE(grade.AisiType);
    bool tensile = grade.TensileStrength > 0, yield = grade.YieldStrength > 0, elongation = grade.Elongation > 0;
    for (const MinimumSet& row : rows) {
      if (row.grade != grade.AisiType) continue;
      tensile = tensile || row.tensile_mpa > 0;
      yield = yield || row.yield_mpa > 0;
      elongation = elongation || row.elongation > 0;
    }
    EXPECT_TRUE(tensile && yield && elongation);
  }
}

// Each fault is named with its line, and a damaged table gives no rows at all.
TEST(Minimums, ADamagedTableIsRefusedWithItsLine) {
  const std::string header =
      "Grade\tStandard\tCondition\tTensileKsi\tTensileMpa\tTensileMaxMpa\tYieldKsi\tYieldMpa\tElongation\t"
      "HardnessHb\tHardnessLimit\n";
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {header + "304\tASTM A240\tannealed\t75\t515\t\t30\t205\t40\t201\tmax\n", ""},
      {"Grade\tStandard\n", "line 1: the header must be " + header.substr(0, header.size() - 1)},
      {header + "304\tASTM A240\tannealed\t75\t515\n", "line 2: 5 cells, 11 needed"},
      {header + "304\tASTM A240\tannealed\tx\t515\t\t30\t205\t40\t201\tmax\n", "line 2: TensileKsi \"x\" is not a value"},
      {header + "304\tASTM A240\tannealed\t-75\t515\t\t30\t205\t40\t201\tmax\n",
       "line 2: TensileKsi \"-75\" is not a value"},
      {header + "304\tASTM A240\tannealed\t75\t515\t\t30\t205\t40\t201\t\n",
       "line 2: HardnessLimit \"\" must be max or min"},
      {header + "304\tASTM A240\tannealed\t75\t515\t\t30\t205\t40\t\tmax\n", "line 2: HardnessLimit without a HardnessHb"},
      {header + "\t\tannealed\t75\t515\t\t30\t205\t40\t201\tmax\n", "line 2: Grade is empty"},
      {"", "no header"},
  };
  for (const auto& test : cases) {
    const MinimumTable table = ParseMinimums(test.text);
    EXPECT_EQ(table.problem, test.problem) << test.text;
    EXPECT_EQ(table.rows.size(), test.problem.empty() ? 1u : 0u);
  }
}

}  // namespace
}  // namespace keldora
