// The documents that quote the alloy tables, against the tables: the pitting numbers, the
// room-temperature cryogenic values and the continuous scaling temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/alloy_tables.h"
#include "support/data_files.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using namespace testing::tables;

std::vector<std::string> DocumentLines(const char* name) {
  const std::string bytes = ReadBytes(fs::path(KELDORA_DATA_DIR) / name);
  std::vector<std::string> lines = Split(bytes, '\n');
  for (std::string& line : lines)
    if (line.ends_with('\r')) line.pop_back();
  return lines;
}

// The lines after the dashed rule that follows `heading`, up to the next empty line.
std::vector<std::string> TableAfter(const std::vector<std::string>& lines, const std::string& heading) {
  std::size_t at = 0;
  while (at < lines.size() && !lines[at].starts_with(heading)) ++at;
  EXPECT_LT(at, lines.size()) << "no table headed \"" << heading << "\"";
  at += 2;
  std::vector<std::string> rows;
  for (; at < lines.size() && !lines[at].empty(); ++at) rows.push_back(lines[at]);
  return rows;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// "304, 304L", "15-5 PH", "2205 duplex", "6Mo (S31254)": the grades as the tables spell them.
std::vector<std::string> GradesIn(const std::string& cell) {
  std::vector<std::string> grades;
  for (std::string grade : Split(cell, ',')) {
    grade = Trimmed(grade);
    if (grade.empty()) continue;
    grade = std::regex_replace(grade, std::regex(" PH\\b"), "PH");
    grades.push_back(grade.substr(0, grade.find(' ')));
  }
  return grades;
}

std::map<std::string, AlloyRow> RowsByGrade() {
  std::map<std::string, AlloyRow> rows;
  for (AlloyRow& row : BothTables()) rows[row.AisiType] = std::move(row);
  return rows;
}

double Number(const std::string& cell) { return Trimmed(cell) == "-" ? 0.0 : std::stod(cell); }

TEST(DocumentsAgreeWithTheTables, PittingNumbersAreCrPlus3Point3MoPlus16NOfEveryGrade) {
  const std::map<std::string, AlloyRow> rows = RowsByGrade();
  std::map<std::string, float> nitrogen;
  for (const Designation& designation : ReadDesignations()) nitrogen[designation.grade] = designation.nitrogen;
  const std::vector<std::string> table = TableAfter(DocumentLines("PITTING.TXT"), " Grade               Cr");
  ASSERT_FALSE(table.empty());
  std::set<std::string> listed;
  struct Quoted {
    double chromium, molybdenum, nitrogen, pren;
  } quoted{};
  for (std::string line : table) {
    line.resize(std::max<std::size_t>(line.size(), 46), ' ');
    const bool continued = Trimmed(line.substr(20, 26)).empty();  // more grades of the row above
    if (!continued) {
      quoted = {Number(line.substr(21, 4)), Number(line.substr(27, 5)), Number(line.substr(34, 5)),
                Number(line.substr(41, 5))};
    }
    for (const std::string& grade : GradesIn(line.substr(0, 20))) {
      SCOPED_TRACE(grade);
      listed.insert(grade);
      const auto row = rows.find(grade);
      ASSERT_NE(row, rows.end()) << "PITTING.TXT names a grade no table has";
      const AlloyRow& alloy = row->second;
      const double pren = alloy.Chromium + 3.3 * alloy.Molybdenum + 16.0 * nitrogen[grade];
      EXPECT_NEAR(quoted.chromium, alloy.Chromium, 0.05 + 1e-6);
      EXPECT_NEAR(quoted.molybdenum, alloy.Molybdenum, 0.005 + 1e-6);
      EXPECT_NEAR(quoted.nitrogen, nitrogen[grade], 0.005 + 1e-6);
      EXPECT_NEAR(quoted.pren, pren, 0.05 + 1e-6) << "quoted " << quoted.pren << ", the tables give " << pren;
    }
  }
  for (const auto& [grade, row] : rows) EXPECT_TRUE(listed.count(grade)) << grade << " is missing from PITTING.TXT";
}

TEST(DocumentsAgreeWithTheTables, CryogenicRoomTemperatureRowsAreThoseOfTheSheets) {
  const std::map<std::string, AlloyRow> rows = RowsByGrade();
  const std::regex room(R"(^ (\S+)\s+70\s+21\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)$)");
  int found = 0;
  for (const std::string& line : DocumentLines("CRYOGEN.TXT")) {
    std::smatch match;
    if (!std::regex_match(line, match, room)) continue;
    ++found;
    const AlloyRow& row = rows.at(match[1]);
    EXPECT_EQ(std::stof(match[2]) * 1000, row.YieldStrength) << line;
    EXPECT_EQ(std::stof(match[3]) * 1000, row.TensileStrength) << line;
    EXPECT_EQ(std::stof(match[4]), row.Elongation) << line;
    EXPECT_EQ(std::stof(match[5]), row.ImpactStrength) << line << " (Izod, ft-lb)";
  }
  EXPECT_EQ(found, 4) << "the four grades of the cryogenic table were not all read";
}

TEST(DocumentsAgreeWithTheTables, ContinuousOxidationLimitsAreTheScalingTemperatures) {
  const std::map<std::string, AlloyRow> rows = RowsByGrade();
  const std::vector<std::string> table = TableAfter(DocumentLines("HIGHOXID.TXT"), " Grade         Intermittent");
  const std::regex values(R"(^(.{14})\s*\d+ \xF8C\s+\d+ \xF8F\s+(\d+) \xF8C)");
  ASSERT_FALSE(table.empty());
  float continuous = 0;
  int checked = 0;
  for (const std::string& line : table) {
    std::smatch match;
    const bool has_values = std::regex_search(line, match, values);
    if (has_values) continuous = std::stof(match[2]);
    for (const std::string& grade : GradesIn(has_values ? match[1].str() : line)) {
      const auto row = rows.find(grade);
      ASSERT_NE(row, rows.end()) << grade << " in HIGHOXID.TXT is in no table";
      EXPECT_EQ(row->second.ServiceTemperature, continuous) << grade;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace keldora
