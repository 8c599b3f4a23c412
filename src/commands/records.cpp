#include "commands/records.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "commands/command_run.h"

namespace keldora {
namespace {

using Json = nlohmann::ordered_json;

// Whole numbers as integers, so that 85000 is written so and not as 85000.0.
bool IsWhole(double number) { return std::isfinite(number) && std::fabs(number) < 1e15 && number == std::floor(number); }

std::string CsvNumber(double number) {
  if (IsWhole(number)) return std::to_string(static_cast<long long>(number));
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  return std::string(digits, result.ptr);
}

Json JsonValue(const FieldValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    if (IsWhole(*number)) return static_cast<long long>(*number);
    return *number;
  }
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

std::string CsvField(const FieldValue& value) {
  if (const double* number = std::get_if<double>(&value)) return CsvNumber(*number);
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return "";
}

Json JsonObject(const OutputRecord& record) {
  Json object = Json::object();
  for (const Field& field : record) object[field.key] = JsonValue(field.value);
  return object;
}

void WriteCsv(const std::vector<OutputRecord>& records) {
  if (records.empty()) return;
  std::vector<std::string> header;
  for (const Field& field : records.front()) header.push_back(field.key);
  Out(CsvLine(header));
  for (const OutputRecord& record : records) {
    std::vector<std::string> fields;
    for (const Field& field : record) fields.push_back(CsvField(field.value));
    Out(CsvLine(fields));
  }
}

void WriteJson(const std::vector<OutputRecord>& records, bool single) {
  Json json = Json::array();
  for (const OutputRecord& record : records) json.push_back(JsonObject(record));
  if (single && records.size() == 1) json = JsonObject(records.front());
  Out(json.dump(2) + "\n");
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& field = fields[i];
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      line += field;
      continue;
    }
    line += '"';
    for (const char character : field) line += character == '"' ? std::string("\"\"") : std::string(1, character);
    line += '"';
  }
  return line + "\r\n";
}

std::string FieldText(const FieldValue& value) { return CsvField(value); }

double ShortestDecimal(float value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::strtod(std::string(digits, result.ptr).c_str(), nullptr);
}

double RoundedDecimal(double value, int decimals) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
  return std::strtod(digits, nullptr);
}

void WriteRecords(const std::vector<OutputRecord>& records, Format format, bool single) {
  if (format == Format::kCsv) WriteCsv(records);
  if (format == Format::kJson) WriteJson(records, single);
}

std::string CsvHeaderLine(const OutputRecord& record) {
  std::vector<std::string> keys;
  for (const Field& field : record) keys.push_back(field.key);
  return CsvLine(keys);
}

std::string CsvRecordLine(const OutputRecord& record) {
  std::vector<std::string> fields;
  for (const Field& field : record) fields.push_back(CsvField(field.value));
  return CsvLine(fields);
}

std::string JsonLine(const OutputRecord& record) { return JsonObject(record).dump(); }

}  // namespace keldora
