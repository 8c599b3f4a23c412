#include "grades/alloy_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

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

// Why the record holds no grade, or "" when it holds one.
std::string FaultOfModernRecord(const AlloyRow& row) {
  if (row.AisiType.empty()) return "has no type designation";
  for (const char c : row.AisiType) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126) return "has a type designation with byte " + std::to_string(byte) + " in it";
  }
  for (const AlloyField& field : AlloyRecordLayout())
    if (field.kind == FieldKind::kSingle && !std::isfinite(row.*field.number))
      return "has no number for " + std::string(field.name);
  return {};
}

// The records, or why the file is damaged.
struct ModernRecords {
  int count = 0;
  std::string fault;
};

ModernRecords CountModernRecords(std::uint64_t size) {
  const std::uint64_t records = (size + kRecordLength - 1) / kRecordLength;
  if (records > static_cast<std::uint64_t>(kMostModernAlloys))
    return {0, "is damaged (" + std::to_string(records) + " records, more than the " +
                   std::to_string(kMostModernAlloys) + " a grade file may hold)"};
  if (const std::uint64_t cut = size % kRecordLength; cut != 0)
    return {0, "is damaged (record " + std::to_string(records) + " is cut short: " + std::to_string(cut) + " of " +
                   std::to_string(kRecordLength) + " bytes)"};
  return {static_cast<int>(records), {}};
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
  const std::optional<FileStamp> stamp = StampOfFile(kModernAlloyFileName);
  if (!stamp || stamp->size <= 0) return;
  OpenRecordFile(kModernAlloyFileName);
  const ModernRecords records = CountModernRecords(static_cast<std::uint64_t>(stamp->size));
  std::string fault = records.fault;
  AlloyTable.resize(static_cast<std::size_t>(LastAlloy() + records.count) + 1);
  for (int n = 1; n <= records.count && fault.empty(); ++n) {
    AlloyRow& row = AlloyTable[static_cast<std::size_t>(LastAlloy() + n)];
    ReadRecordInto(n, row);
    if (const std::string why = FaultOfModernRecord(row); !why.empty())
      fault = "is damaged (record " + std::to_string(n) + " " + why + ")";
  }
  if (!fault.empty()) {
    AlloyTable.resize(static_cast<std::size_t>(LastAlloy()) + 1);
    FailOnContent(fault);
    CloseFile();
    return;
  }
  CloseFile();
  ModernAlloyCount = records.count;
}

AlloyRow& AlloyAt(int row) { return AlloyTable.at(static_cast<std::size_t>(row)); }

float Fahrenheit(float celsius) {
  // Two statements, so that no compiler fuses them into one step of higher precision.
  const float scaled = celsius * 1.8f;
  const float fahrenheit = scaled + 32.0f;
  return fahrenheit;
}

}  // namespace keldora
