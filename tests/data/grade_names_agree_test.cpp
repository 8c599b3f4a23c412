// The names table against the document of foreign equivalents: the document's row of each
// grade gives the names the table holds, and every name the table holds is in the document.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/alloy_tables.h"
#include "support/data_files.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using namespace testing::tables;

struct Name {
  std::string standard, name, match, note;
};

// grade_names.tsv by grade; a malformed row is a failure.
std::map<std::string, std::vector<Name>> NamesByGrade() {
  std::map<std::string, std::vector<Name>> names;
  bool header = false;
  for (std::string line : Split(ReadBytes(fs::path(KELDORA_DATA_DIR) / "grade_names.tsv"), '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    if (!header) {
      header = true;
      EXPECT_EQ(line, "Grade\tStandard\tName\tMatch\tNote");
      continue;
    }
    const std::vector<std::string> cells = Split(line, '\t');
    EXPECT_EQ(cells.size(), 5u) << line;
    if (cells.size() != 5) continue;
    EXPECT_TRUE(cells[3] == "identical" || cells[3] == "comparable") << line;
    EXPECT_EQ(cells[3] == "comparable", !cells[4].empty()) << "a comparable name, and only one, names the difference: " << line;
    names[cells[0]].push_back({cells[1], cells[2], cells[3], cells[4]});
  }
  return names;
}

std::string Cell(const std::string& line, std::size_t from, std::size_t width) {
  if (line.size() <= from) return "";
  std::string cell = line.substr(from, width);
  cell.erase(cell.find_last_not_of(' ') + 1);
  return cell == "-" ? "" : cell;
}

// The document's rows by AISI type: standard and name, as its columns give them.
std::map<std::string, std::map<std::string, std::string>> DocumentRows(const std::string& text) {
  std::map<std::string, std::map<std::string, std::string>> rows;
  std::vector<std::string> lines = Split(text, '\n');
  for (std::string& line : lines)
    if (line.ends_with('\r')) line.pop_back();
  std::size_t at = 0;
  while (at < lines.size() && !lines[at].starts_with("AISI    UNS     EN/W.Nr")) ++at;
  for (at += 2; at < lines.size() && !lines[at].starts_with("(A dash"); ++at) {
    const std::string& line = lines[at];
    if (line.empty() || line[0] == ' ' || line.find_first_of("0123456789") == std::string::npos) continue;
    rows[Cell(line, 0, 8)] = {{"UNS", Cell(line, 8, 8)}, {"EN", Cell(line, 16, 9)},
                              {"EN name", Cell(line, 25, 20)}, {"JIS", Cell(line, 45, 10)}};
  }
  while (at < lines.size() && !lines[at].starts_with("AISI    GB/T name")) ++at;
  for (at += 2; at < lines.size() && !lines[at].empty(); ++at)
    for (const std::size_t column : {0u, 29u})
      rows[Cell(lines[at], column, 8)]["GB/T 20878"] = Cell(lines[at], column + 8, 21);
  return rows;
}

TEST(GradeNames, EveryGradeHasItsNamesAndTheForeignEquivalentsAgree) {
  const std::map<std::string, std::vector<Name>> names = NamesByGrade();
  const std::string document = ReadBytes(fs::path(KELDORA_DATA_DIR) / "SPCalien.TXT");
  const auto rows = DocumentRows(document);
  std::set<std::string> grades;
  for (const AlloyRow& row : BothTables()) grades.insert(row.AisiType);
  for (const auto& [grade, list] : names) EXPECT_TRUE(grades.contains(grade)) << grade << " is no grade of the tables";
  for (const std::string& grade : grades) {
    SCOPED_TRACE(grade);
    ASSERT_TRUE(rows.contains(grade)) << "the document has no row for it";
    ASSERT_TRUE(names.contains(grade)) << "the table has no names for it";
    const std::vector<Name>& list = names.at(grade);
    for (const auto& [standard, name] : rows.at(grade)) {
      if (name.empty()) {
        for (const Name& held : list) EXPECT_NE(held.standard, standard) << held.name << ": the document has none";
        continue;
      }
      bool found = false;
      for (const Name& held : list) found = found || (held.standard == standard && held.name == name);
      EXPECT_TRUE(found) << standard << " " << name << " of the document is not in the table";
    }
    for (const Name& held : list) {
      if (held.standard == "common") continue;
      EXPECT_NE(document.find(held.name), std::string::npos) << held.name << " is not in the document";
    }
  }
}

}  // namespace
}  // namespace keldora
