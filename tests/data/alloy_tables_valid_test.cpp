// Both alloy tables and the designations table, checked as an engineer would read them: every
// value inside what its family of steels can hold, names in their standard forms, and the
// three tables naming the same grades.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grades/alloy_record_layout.h"
#include "data/alloy_tables.h"
#include "support/data_files.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using namespace testing::tables;

enum class Family { kAustenitic, kDuplex, kFerritic, kMartensitic, kPrecipitationHardening };

const std::map<std::string, Family, std::less<>>& FamilyOf() {
  using enum Family;
  static const std::map<std::string, Family, std::less<>> families = {
      {"201", kAustenitic},   {"202", kAustenitic},     {"301", kAustenitic},  {"302", kAustenitic},
      {"303", kAustenitic},   {"303Se", kAustenitic},   {"304", kAustenitic},  {"304L", kAustenitic},
      {"305", kAustenitic},   {"309", kAustenitic},     {"310", kAustenitic},  {"316", kAustenitic},
      {"316L", kAustenitic},  {"317", kAustenitic},     {"321", kAustenitic},  {"347", kAustenitic},
      {"405", kFerritic},     {"409", kFerritic},       {"430", kFerritic},    {"446", kFerritic},
      {"410", kMartensitic},  {"416", kMartensitic},    {"416Se", kMartensitic}, {"420", kMartensitic},
      {"431", kMartensitic},  {"440C", kMartensitic},   {"17-4PH", kPrecipitationHardening},
      {"2205", kDuplex},      {"2304", kDuplex},        {"2507", kDuplex},     {"2101", kDuplex},
      {"904L", kAustenitic},  {"6Mo", kAustenitic},     {"316Ti", kAustenitic}, {"317L", kAustenitic},
      {"309S", kAustenitic},  {"310S", kAustenitic},    {"304H", kAustenitic}, {"316H", kAustenitic},
      {"XM-19", kAustenitic}, {"15-5PH", kPrecipitationHardening}, {"17-7PH", kPrecipitationHardening},
      {"410S", kFerritic},    {"439", kFerritic},       {"441", kFerritic},    {"444", kFerritic},
  };
  return families;
}

// The values a column may hold for one family. A column that may be left out (no good source,
// not shown) may also hold 0.
struct Range {
  std::string_view field;
  float low, high;
  bool zero_allowed = true;
};

using Ranges = std::vector<Range>;

// Shared by every family: composition maxima are always given.
const Ranges kComposition = {
    {"Chromium", 10.5f, 27.0f, false}, {"Carbon", 0.015f, 1.25f, false},  {"Manganese", 0.5f, 10.0f, false},
    {"Phosphorus", 0.015f, 0.2f, false}, {"Sulfur", 0.005f, 0.4f, false}, {"Silicon", 0.5f, 2.0f, false},
    {"Molybdenum", 0.1f, 7.0f},          {"SpecificHeat", 0.09f, 0.13f},  {"EnduranceLimit", 25000.0f, 80000.0f},
    {"ImpactStrength", 20.0f, 150.0f},
};

const std::map<Family, Ranges>& FamilyRanges() {
  using enum Family;
  static const std::map<Family, Ranges> ranges = {
      {kAustenitic,
       {{"Density", 0.27f, 0.30f, false}, {"ServiceTemperature", 800, 1200}, {"TensileStrength", 70000, 130000},
        {"YieldStrength", 25000, 80000}, {"Elongation", 30, 70}, {"ReductionOfArea", 40, 80},
        {"BrinellHardness", 120, 250}, {"ElectricalResistivity", 400, 650}, {"Nickel", 3.5f, 36.0f, false},
        {"ExpansionCoef200", 8.0f, 10.5f}, {"ExpansionCoef1000", 9.0f, 11.0f},
        {"ThermalConductivity200", 6.0f, 10.0f}, {"ThermalConductivity500", 8.0f, 12.0f},
        {"ElasticModulus", 27.0f, 30.0f}}},
      {kDuplex,
       {{"Density", 0.27f, 0.29f, false}, {"ServiceTemperature", 250, 350}, {"TensileStrength", 90000, 140000},
        {"YieldStrength", 55000, 100000}, {"Elongation", 15, 45}, {"ReductionOfArea", 40, 80},
        {"BrinellHardness", 200, 300}, {"ElectricalResistivity", 400, 550}, {"Nickel", 1.0f, 8.0f, false},
        {"ExpansionCoef200", 6.5f, 8.0f}, {"ExpansionCoef1000", 7.0f, 8.5f},
        {"ThermalConductivity200", 7.5f, 10.0f}, {"ThermalConductivity500", 8.5f, 11.0f},
        {"ElasticModulus", 28.0f, 30.5f}}},
      {kFerritic,
       {{"Density", 0.27f, 0.285f, false}, {"ServiceTemperature", 600, 1200}, {"TensileStrength", 55000, 90000},
        {"YieldStrength", 30000, 60000}, {"Elongation", 15, 40}, {"ReductionOfArea", 35, 75},
        {"BrinellHardness", 120, 200}, {"ElectricalResistivity", 330, 500}, {"Nickel", 0.0f, 1.0f},
        {"ExpansionCoef200", 5.0f, 6.5f}, {"ExpansionCoef1000", 6.0f, 7.5f},
        {"ThermalConductivity200", 11.0f, 18.0f}, {"ThermalConductivity500", 11.0f, 18.0f},
        {"ElasticModulus", 28.0f, 32.5f}}},
      {kMartensitic,
       {{"Density", 0.27f, 0.285f, false}, {"ServiceTemperature", 600, 900}, {"TensileStrength", 60000, 140000},
        {"YieldStrength", 35000, 100000}, {"Elongation", 10, 40}, {"ReductionOfArea", 20, 75},
        {"BrinellHardness", 130, 280}, {"ElectricalResistivity", 320, 470}, {"Nickel", 0.0f, 3.0f},
        {"ExpansionCoef200", 5.0f, 6.5f}, {"ExpansionCoef1000", 6.0f, 7.5f},
        {"ThermalConductivity200", 11.0f, 16.0f}, {"ThermalConductivity500", 11.0f, 16.0f},
        {"ElasticModulus", 28.0f, 30.0f}}},
      {kPrecipitationHardening,
       {{"Density", 0.27f, 0.29f, false}, {"ServiceTemperature", 300, 700}, {"TensileStrength", 130000, 240000},
        {"YieldStrength", 100000, 230000}, {"Elongation", 5, 20}, {"ReductionOfArea", 30, 70},
        {"BrinellHardness", 300, 500}, {"ElectricalResistivity", 400, 520}, {"Nickel", 3.0f, 8.0f, false},
        {"ExpansionCoef200", 5.5f, 7.0f}, {"ExpansionCoef1000", 6.0f, 7.5f},
        {"ThermalConductivity200", 9.0f, 12.0f}, {"ThermalConductivity500", 10.0f, 13.0f},
        {"ElasticModulus", 27.0f, 30.0f}}},
  };
  return ranges;
}

const AlloyField* FieldNamed(std::string_view name) {
  for (const AlloyField& field : AlloyRecordLayout())
    if (field.name == name) return &field;
  return nullptr;
}

// The nitrogen range "N 0.14-0.20" or "N .05-.20" of an Others text, as its middle.
std::optional<float> NitrogenRangeMiddle(const std::string& others) {
  static const std::regex range(R"((?:^|[ ;,])N (\d*\.\d+)-(\d*\.\d+))");
  std::smatch match;
  if (!std::regex_search(others, match, range)) return std::nullopt;
  return (std::stof(match[1]) + std::stof(match[2])) / 2;
}

bool IsUns(const std::string& text) { return std::regex_match(text, std::regex("[A-Z][0-9]{5}")); }

// An EN 10027-1 steel name: X, the carbon in hundredths, the chemical symbols of the main
// alloying elements, then their contents joined by hyphens.
bool IsEnName(const std::string& text) {
  static const std::set<std::string> symbols = {"Cr", "Ni", "Mo", "Mn", "N", "Ti", "Nb", "Cu", "Al", "S", "Si", "W", "V"};
  std::smatch match;
  if (!std::regex_match(text, match, std::regex(R"(X\d{1,3}((?:[A-Z][a-z]?)+)\d+(?:-\d+)*)"))) return false;
  const std::string elements = match[1];
  static const std::regex symbol("[A-Z][a-z]?");
  for (std::sregex_iterator it(elements.begin(), elements.end(), symbol), end; it != end; ++it)
    if (!symbols.count(it->str())) return false;
  return true;
}

TEST(AlloyTables, TheModernTableHoldsItsNineteenGradesAndNoRowCountOther) {
  EXPECT_EQ(ReadTable("modern_alloys.tsv", kModernGradeCount).size(), kModernGradeCount);
  const AlloySource as_classic = ReadAlloySource(ReadBytes(fs::path(KELDORA_DATA_DIR) / "modern_alloys.tsv"));
  EXPECT_EQ(as_classic.error, "27 alloy rows needed, 19 found");
}

TEST(AlloyTables, EveryValueLiesInsideTheRangeOfItsFamily) {
  for (const AlloyRow& row : BothTables()) {
    const auto family = FamilyOf().find(row.AisiType);
    ASSERT_NE(family, FamilyOf().end()) << row.AisiType << " has no family in this test";
    Ranges ranges = FamilyRanges().at(family->second);
    ranges.insert(ranges.end(), kComposition.begin(), kComposition.end());
    for (const Range& range : ranges) {
      const AlloyField* field = FieldNamed(range.field);
      ASSERT_NE(field, nullptr) << range.field;
      const float value = row.*field->number;
      if (value == 0 && range.zero_allowed) continue;
      EXPECT_TRUE(value >= range.low && value <= range.high)
          << row.AisiType << " " << range.field << " " << value << " outside " << range.low << " to " << range.high;
    }
    if (row.TensileStrength > 0)
      EXPECT_LT(row.YieldStrength, row.TensileStrength) << row.AisiType;
    else
      EXPECT_EQ(row.YieldStrength, 0.0f) << row.AisiType << ": a yield strength without its tensile strength";
  }
}

TEST(AlloyTables, CompositionsAddUpToLessThanTheWholeAndOthersFitTheCompositionTable) {
  for (const AlloyRow& row : BothTables()) {
    const float sum = row.Nickel + row.Chromium + row.Molybdenum + row.Carbon + row.Manganese + row.Phosphorus +
                      row.Sulfur + row.Silicon;
    EXPECT_LT(sum, 100.0f) << row.AisiType;
    EXPECT_LE(row.OtherElements.size(), 25u) << row.AisiType;
    EXPECT_FALSE(row.OtherElements.starts_with(' ')) << row.AisiType;
  }
}

TEST(AlloyTables, NamesAreInTheirStandardFormsAndEveryGradeNamesItsFiller) {
  const std::string welding_alloys = ReadBytes(fs::path(KELDORA_DATA_DIR) / "WELDMAT.TXT");
  std::set<std::string> types;
  for (const AlloyRow& row : BothTables()) {
    EXPECT_TRUE(types.insert(row.AisiType).second) << row.AisiType << " twice";
    EXPECT_TRUE(IsUns(row.UnsNumber)) << row.AisiType << ": UNS \"" << row.UnsNumber << "\"";
    EXPECT_FALSE(row.CommonName.empty()) << row.AisiType;
    EXPECT_EQ(row.AisiType.find(' '), std::string::npos) << row.AisiType << " cannot be typed in the picker";
    // The sheet shows the filler block only for a designation above "1"; the welding-alloys
    // document is where the reader looks the class up.
    ASSERT_FALSE(row.FillerMetal.empty()) << row.AisiType << " names no filler metal";
    EXPECT_TRUE(row.FillerMetal[0] >= '1' && row.FillerMetal[0] <= '9') << row.AisiType << ": " << row.FillerMetal;
    const std::regex as_word("(^|[^0-9A-Za-z])" + row.FillerMetal + "($|[^0-9A-Za-z])");
    EXPECT_TRUE(std::regex_search(welding_alloys, as_word))
        << row.AisiType << ": filler " << row.FillerMetal << " is not in WELDMAT.TXT";
  }
}

TEST(Designations, NameEveryGradeOfBothTablesOnceWithItsUnsNumber) {
  std::map<std::string, std::string> uns_of;
  for (const AlloyRow& row : BothTables()) uns_of[row.AisiType] = row.UnsNumber;
  std::set<std::string> listed;
  for (const Designation& designation : ReadDesignations()) {
    EXPECT_TRUE(listed.insert(designation.grade).second) << designation.grade << " twice";
    const auto in_table = uns_of.find(designation.grade);
    if (in_table == uns_of.end()) {
      ADD_FAILURE() << designation.grade << " is in no alloy table";
      continue;
    }
    EXPECT_EQ(designation.uns, in_table->second) << designation.grade;
  }
  for (const auto& [grade, uns] : uns_of) EXPECT_TRUE(listed.count(grade)) << grade << " has no designations";
}

TEST(Designations, EnNumbersNamesAndNitrogenAreInTheirForms) {
  std::map<std::string, std::string> others_of;
  for (const AlloyRow& row : BothTables()) others_of[row.AisiType] = row.OtherElements;
  for (const Designation& designation : ReadDesignations()) {
    SCOPED_TRACE(designation.grade);
    EXPECT_EQ(designation.en_number.empty(), designation.en_name.empty()) << "an EN number needs its name";
    if (!designation.en_number.empty()) {
      EXPECT_TRUE(std::regex_match(designation.en_number, std::regex(R"(1\.4\d{3})"))) << designation.en_number;
      EXPECT_TRUE(IsEnName(designation.en_name)) << designation.en_name;
    }
    // The nitrogen of the pitting number is the middle of the range the alloy table gives,
    // and 0 where it gives none (a maximum only).
    const std::optional<float> middle = NitrogenRangeMiddle(others_of[designation.grade]);
    EXPECT_NEAR(designation.nitrogen, middle.value_or(0.0f), 1e-4f) << others_of[designation.grade];
    if (designation.other_names.empty()) continue;
    for (const std::string& name : Split(designation.other_names, ','))
      EXPECT_TRUE(!name.empty() && name.find(' ') == std::string::npos) << "other name \"" << name << "\"";
  }
}

TEST(Designations, TheFormCheckersRefuseWhatIsNotAName) {
  for (const char* name : {"X5CrNi18-10", "X2CrNiMoN22-5-3", "X105CrMo17", "X6Cr13", "X1NiCrMoCu25-20-5"})
    EXPECT_TRUE(IsEnName(name)) << name;
  for (const char* name : {"", "X5CrNl18-10", "5CrNi18-10", "X5CrNi", "X5CrNi18-", "X5 CrNi18-10"})
    EXPECT_FALSE(IsEnName(name)) << name;
  for (const char* uns : {"S3040", "S304000", "30400S", "s30400", "S3040A"}) EXPECT_FALSE(IsUns(uns)) << uns;
  ASSERT_TRUE(NitrogenRangeMiddle("N .05-.20; Cu .05-.60").has_value());
  EXPECT_NEAR(*NitrogenRangeMiddle("N .05-.20; Cu .05-.60"), 0.125f, 1e-6f);
  EXPECT_NEAR(NitrogenRangeMiddle("Cu 1.0-2.0; N 0.14-0.20").value_or(0), 0.17f, 1e-6f);
  EXPECT_EQ(NitrogenRangeMiddle("N 0.25 max"), std::nullopt);
  EXPECT_EQ(NitrogenRangeMiddle("Cb+Ta 10 x C min"), std::nullopt);
}

}  // namespace
}  // namespace keldora
