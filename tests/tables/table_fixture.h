// A folder with an alloy file made for the test: 27 alloys named T1 to T27 with no values,
// for each test to fill in the few it looks at.
#pragma once

#include <string>
#include <vector>

#include "alloy_source_table.h"
#include "grades/alloy_table.h"
#include "support/program_harness.h"

namespace keldora::testing {

class AlloyFolder {
 public:
  AlloyFolder() : rows_(27) {
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].AisiType = "T" + std::to_string(i + 1);
  }
  // Alloy n, 1 to 27.
  AlloyRow& Alloy(int n) { return rows_.at(static_cast<std::size_t>(n - 1)); }
  // Writes the alloy file and returns the folder the program runs in.
  const std::filesystem::path& Path() {
    std::string bytes;
    for (const AlloyRow& row : rows_) {
      const Record record = EncodeAlloyRecord(row);
      bytes.append(record.begin(), record.end());
    }
    folder_.Write("YOVADATA", bytes);
    return folder_.path();
  }
  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::vector<AlloyRow> rows_;
};

// A screen row as the test expects it: the text, then blanks to column 80.
inline std::string ScreenRow(std::string text) {
  text.resize(80, ' ');
  return text;
}

}  // namespace keldora::testing
