#include "alloys/alloy_table.h"

#include <algorithm>
#include <cstddef>

#include "alloys/alloy_record_layout.h"
#include "files/files.h"
#include "picture/picture.h"

namespace keldora {

float AlloyCount = kAlloyRecordCount;
std::vector<AlloyRow> AlloyTable;

int LastAlloy() { return std::max(0, static_cast<int>(RoundToInteger(AlloyCount))); }

void CreateAlloyTable() {
  AlloyCount = kAlloyRecordCount;
  AlloyTable.assign(static_cast<std::size_t>(LastAlloy()) + 1, AlloyRow{});
}

void LoadAlloyTable() {
  OpenRecordFile(kAlloyFileName);
  const int last = LastAlloy();
  if (AlloyTable.size() <= static_cast<std::size_t>(last))
    AlloyTable.resize(static_cast<std::size_t>(last) + 1);
  for (int n = 1; n <= last; ++n) {
    const Record record = ReadRecord(n);
    for (const AlloyField& field : AlloyRecordLayout())
      CopyFieldToRow(field, record, AlloyTable[static_cast<std::size_t>(n)]);
  }
  CloseFile();
}

AlloyRow& AlloyAt(float index) {
  return AlloyTable.at(static_cast<std::size_t>(RoundToInteger(index)));
}

float Fahrenheit(float celsius) {
  // Two statements, so that no compiler fuses them into one step of higher precision.
  const float scaled = celsius * 1.8f;
  const float fahrenheit = scaled + 32.0f;
  return fahrenheit;
}

}  // namespace keldora
