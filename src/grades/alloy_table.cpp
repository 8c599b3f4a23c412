#include "grades/alloy_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "grades/alloy_record_layout.h"
#include "files/files.h"
#include "picture/picture.h"

namespace keldora {

int AlloyCount = kAlloyRecordCount;
std::vector<AlloyRow> AlloyTable;
int ModernAlloyCount = 0;

namespace {

void ReadRecordInto(int number, AlloyRow& row) {
  const Record record = ReadRecord(number);
  for (const AlloyField& field : AlloyRecordLayout()) CopyFieldToRow(field, record, row);
}

// Whole records, and a last one cut short.
int ModernRecordsInFile() {
  const std::optional<FileStamp> stamp = StampOfFile(kModernAlloyFileName);
  if (!stamp) return 0;
  const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(stamp->size, 0));
  const std::uint64_t records = (size + kRecordLength - 1) / kRecordLength;
  return static_cast<int>(std::min<std::uint64_t>(records, kMostModernAlloys));
}

}  // namespace

int LastAlloy() { return std::max(0, AlloyCount); }
int FirstModernAlloy() { return LastAlloy() + 1; }
int LastModernAlloy() { return LastAlloy() + ModernAlloyCount; }

void CreateAlloyTable() {
  AlloyCount = kAlloyRecordCount;
  ModernAlloyCount = 0;
  AlloyTable.assign(static_cast<std::size_t>(LastAlloy()) + 1, AlloyRow{});
}

void LoadAlloyTable() {
  OpenRecordFile(kAlloyFileName);
  const int last = LastAlloy();
  if (AlloyTable.size() <= static_cast<std::size_t>(last))
    AlloyTable.resize(static_cast<std::size_t>(last) + 1);
  for (int n = 1; n <= last; ++n) ReadRecordInto(n, AlloyTable[static_cast<std::size_t>(n)]);
  CloseFile();
}

void LoadModernAlloyTable() {
  ModernAlloyCount = 0;
  AlloyTable.resize(static_cast<std::size_t>(LastAlloy()) + 1);
  const int count = ModernRecordsInFile();
  if (count == 0) return;
  OpenRecordFile(kModernAlloyFileName);
  AlloyTable.resize(static_cast<std::size_t>(LastAlloy() + count) + 1);
  for (int n = 1; n <= count; ++n)
    ReadRecordInto(n, AlloyTable[static_cast<std::size_t>(LastAlloy() + n)]);
  CloseFile();
  ModernAlloyCount = count;
}

AlloyRow& AlloyAt(int row) { return AlloyTable.at(static_cast<std::size_t>(row)); }

float Fahrenheit(float celsius) {
  // Two statements, so that no compiler fuses them into one step of higher precision.
  const float scaled = celsius * 1.8f;
  const float fahrenheit = scaled + 32.0f;
  return fahrenheit;
}

}  // namespace keldora
