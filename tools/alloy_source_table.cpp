#include "alloy_source_table.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <system_error>

#include "grades/alloy_record_layout.h"
#include "base/cp437.h"
#include "base/table_text.h"

namespace keldora {
namespace {

std::string ParseNumber(const AlloyField& field, std::string_view cell, float& value) {
  const char* const end = cell.data() + cell.size();
  if (field.kind == FieldKind::kInt16) {
    int whole = 0;
    const auto [stop, error] = std::from_chars(cell.data(), end, whole);
    if (cell.empty() || error == std::errc::invalid_argument || stop != end)
      return "is not a whole number";
    if (error != std::errc() || whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max())
      return "is out of the 16-bit range";
    value = static_cast<float>(whole);
    return {};
  }
  const auto [stop, error] = std::from_chars(cell.data(), end, value);
  if (cell.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    return "is not a number";
  return {};
}

std::string ParseCell(const AlloyField& field, std::string_view cell, AlloyRow& row) {
  if (field.kind != FieldKind::kText) return ParseNumber(field, cell, row.*field.number);
  std::string& text = row.*field.text;
  std::string problem = Utf8ToCp437(cell, text);
  if (problem.empty() && text.size() > field.width)
    problem = "is longer than its " + std::to_string(field.width) + " characters";
  return problem;
}

std::string ParseRow(std::string_view line, AlloyRow& row) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  const std::span<const AlloyField> fields = AlloyFieldsInRecordOrder();
  if (cells.size() != fields.size())
    return std::to_string(cells.size()) + " cells, " + std::to_string(fields.size()) + " needed";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string problem = ParseCell(fields[i], cells[i], row);
    if (!problem.empty())
      return std::string(fields[i].name) + " \"" + std::string(cells[i]) + "\" " + problem;
  }
  return {};
}

std::string ExpectedHeader() {
  std::string header;
  for (const AlloyField& field : AlloyFieldsInRecordOrder())
    header += (header.empty() ? "" : "\t") + std::string(field.name);
  return header;
}

void PutLittleEndian(Record& record, std::size_t offset, std::size_t width, std::uint32_t bits) {
  for (std::size_t i = 0; i < width; ++i, bits >>= 8)
    record[offset + i] = static_cast<std::uint8_t>(bits & 0xFF);
}

}  // namespace

AlloySource ReadAlloySource(std::string_view table, std::size_t rows) {
  AlloySource source;
  bool header_seen = false;
  for (const auto& [number, line] : TableLines(table)) {
    std::string problem;
    if (!header_seen) {
      header_seen = true;
      if (line != ExpectedHeader()) problem = "the header must name the fields in record order: " + ExpectedHeader();
    } else {
      problem = ParseRow(line, source.rows.emplace_back());
    }
    if (!problem.empty()) {
      source.error = "line " + std::to_string(number) + ": " + problem;
      return source;
    }
  }
  if (source.rows.size() != rows)
    source.error = std::to_string(rows) + " alloy rows needed, " + std::to_string(source.rows.size()) + " found";
  return source;
}

Record EncodeAlloyRecord(const AlloyRow& row) {
  Record record{};
  for (const AlloyField& field : AlloyRecordLayout()) {
    switch (field.kind) {
      case FieldKind::kText: {
        const std::string& text = row.*field.text;
        for (std::size_t i = 0; i < field.width; ++i)
          record[field.offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
        break;
      }
      case FieldKind::kInt16: {
        const float value = std::clamp(row.*field.number, -32768.0f, 32767.0f);
        const auto whole = static_cast<std::int16_t>(std::lround(value));
        PutLittleEndian(record, field.offset, 2, std::bit_cast<std::uint16_t>(whole));
        break;
      }
      case FieldKind::kSingle:
        PutLittleEndian(record, field.offset, 4, std::bit_cast<std::uint32_t>(row.*field.number));
        break;
    }
  }
  return record;
}

}  // namespace keldora
