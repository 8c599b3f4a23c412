// Where each column of the alloy table lies in a 512-byte record of "YOVADATA". The one
// description of the record, shared by the program's loader and the tool that writes the file.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "grades/alloy_table.h"
#include "files/files.h"

namespace keldora {

inline constexpr std::string_view kAlloyFileName = "YOVADATA";
inline constexpr int kAlloyRecordCount = 27;
// The modern grades, in records of the same layout; the file's size gives their number.
inline constexpr std::string_view kModernAlloyFileName = "YOVAMODERN";
// No bound on the grades but one against a damaged file: a file of more records (32 MiB) is
// refused, so that it cannot fill the memory.
inline constexpr int kMostModernAlloys = 65536;
// Bytes from here to the end of the record are reserved, as are 137 to 146.
inline constexpr std::size_t kAlloyFieldsEnd = 290;

enum class FieldKind { kText, kInt16, kSingle };

struct AlloyField {
  std::string_view name;
  std::size_t offset;
  std::size_t width;
  FieldKind kind;
  std::string AlloyRow::*text;  // kText
  float AlloyRow::*number;      // kInt16, kSingle
  bool trim_trailing_blanks;    // only the type designation, the key the picker matches
};

// Every field, in the order the loader copies them into a row.
std::span<const AlloyField> AlloyRecordLayout();
// The same fields by offset: the column order of the readable source table.
std::span<const AlloyField> AlloyFieldsInRecordOrder();

// Copies one field of the record into the row: texts as their bytes, 16-bit integers and
// singles (both little-endian) as singles, singles bit for bit.
void CopyFieldToRow(const AlloyField& field, const Record& record, AlloyRow& row);

}  // namespace keldora
