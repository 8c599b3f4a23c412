// An alloy file of a few alloys and the key strokes that lead to the weight screens.
#pragma once

#include <string>
#include <vector>

#include "alloy_source_table.h"
#include "grades/alloy_table.h"
#include "support/padded.h"
#include "support/program_harness.h"

namespace keldora::testing {

inline AlloyRow WeighedAlloy(std::string aisi_type, float density) {
  AlloyRow row;
  row.AisiType = std::move(aisi_type);
  row.Density = density;
  return row;
}

// 304 at 0.29 lb/in3 first, then a six-character designation and a lighter alloy.
inline void WriteWeighedAlloys(const TempFolder& folder) {
  const std::vector<AlloyRow> rows = {WeighedAlloy("304", 0.29f), WeighedAlloy("17-4PH", 0.282f),
                                      WeighedAlloy("430", 0.28f)};
  std::string bytes;
  for (const AlloyRow& row : rows) {
    const Record record = EncodeAlloyRecord(row);
    bytes.append(record.begin(), record.end());
  }
  folder.Write("YOVADATA", bytes);
}

// A screen row: the text and blanks to column 80.
// From the main menu to the weight table of an alloy.
inline ProgramRun& OpenTable(ProgramRun& run, const std::string& alloy = "304") {
  return run.Keys("t").Line(alloy);
}

// From the main menu to one calculator ("a" to "d") of an alloy.
inline ProgramRun& OpenCalculator(ProgramRun& run, const std::string& key, const std::string& alloy = "304") {
  return OpenTable(run, alloy).Keys("a").Keys(key);
}

}  // namespace keldora::testing
