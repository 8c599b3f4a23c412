#include "data/alloy_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "grades/alloy_record_layout.h"
#include "support/data_files.h"

namespace keldora::testing::tables {

namespace fs = std::filesystem;

std::vector<AlloyRow> ReadTable(std::string_view file, std::size_t rows) {
  const AlloySource source = ReadAlloySource(ReadBytes(fs::path(KELDORA_DATA_DIR) / file), rows);
  EXPECT_EQ(source.error, "") << file;
  return source.rows;
}

std::vector<AlloyRow> BothTables() {
  std::vector<AlloyRow> rows = ReadTable("alloys.tsv", kAlloyRecordCount);
  for (AlloyRow& row : ReadTable("modern_alloys.tsv", kModernGradeCount)) rows.push_back(std::move(row));
  return rows;
}

std::vector<std::string> Split(std::string_view line, char separator) {
  std::vector<std::string> cells;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(separator, start);
    cells.emplace_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

std::vector<Designation> ReadDesignations() {
  const std::string text = ReadBytes(fs::path(KELDORA_DATA_DIR) / "designations.tsv");
  std::vector<Designation> rows;
  bool header_seen = false;
  std::size_t start = 0;
  for (std::size_t number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line.starts_with('#')) continue;
    if (!header_seen) {
      header_seen = true;
      EXPECT_EQ(line, "Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames");
      continue;
    }
    const std::vector<std::string> cells = Split(line, '\t');
    if (cells.size() != 6) {
      ADD_FAILURE() << "designations.tsv line " << number << ": " << cells.size() << " cells, 6 needed";
      continue;
    }
    char* stop = nullptr;
    const float nitrogen = std::strtof(cells[4].c_str(), &stop);
    EXPECT_TRUE(!cells[4].empty() && *stop == '\0') << "line " << number << ": nitrogen \"" << cells[4] << "\"";
    rows.push_back({cells[0], cells[1], cells[2], cells[3], nitrogen, cells[5]});
  }
  EXPECT_TRUE(header_seen) << "designations.tsv has no header";
  return rows;
}

}  // namespace keldora::testing::tables
