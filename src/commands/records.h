// Records for scripts: one a grade (or a piece), each a list of named fields, written as CSV
// or JSON. Texts are UTF-8.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace keldora {

enum class Format { kText, kCsv, kJson };

// No value (JSON null, an empty CSV field), a number, or a text.
using FieldValue = std::variant<std::monostate, double, std::string>;
struct Field {
  std::string key;
  FieldValue value;
};
using OutputRecord = std::vector<Field>;

// On standard output. CSV as RFC 4180: a header line of the first record's keys, then one line
// a record, fields quoted where they hold a comma, a quote or a line end, CR LF line ends.
// JSON: an array of objects, or the one object when `single`; numbers as numbers, whole
// ones without a decimal point.
void WriteRecords(const std::vector<OutputRecord>& records, Format format, bool single = false);

// A single as the shortest decimal that reads back as it (0.29, not 0.28999999165534973).
double ShortestDecimal(float value);
// A value rounded to `decimals` places, as it is shown.
double RoundedDecimal(double value, int decimals);

// A value as a CSV field holds it before quoting: a number in its shortest form, whole ones
// without a decimal point; empty for no value.
std::string FieldText(const FieldValue& value);

// One CSV line of the fields, with its CR LF.
std::string CsvLine(const std::vector<std::string>& fields);
// A record's keys, or its values, as one CSV line; for output written a record at a time.
std::string CsvHeaderLine(const OutputRecord& record);
std::string CsvRecordLine(const OutputRecord& record);
// A record as one JSON object on one line, without its line end.
std::string JsonLine(const OutputRecord& record);

}  // namespace keldora
