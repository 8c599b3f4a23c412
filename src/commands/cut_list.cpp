// `keldora weight --list FILE`: a cut list, one piece a line.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/exit_notes.h"
#include "commands/command_run.h"
#include "commands/grade_data.h"
#include "commands/weight_command.h"
#include "commands/weight_output.h"
#include "units/quantities.h"
#include "units/units_setting.h"

namespace keldora {

namespace {

// A cut list is read whole; these bound the memory it may take.
constexpr std::size_t kLargestList = 16 * 1024 * 1024;
constexpr std::size_t kLongestLine = 4096;

struct ListedPiece {
  long line;
  WeighedPiece piece;
};

struct Total {
  std::string designation;  // empty for the overall total
  long pieces = 0;
  double weight = 0;  // in the primary unit of the units in use
};

// The whole file, or standard input; a failure to read ends the command naming the file.
std::string ReadList(const std::string& file) {
  std::FILE* stream = file == "-" ? stdin : std::fopen(file.c_str(), "rb");
  if (stream == nullptr) FailCommand(WithVisibleControls(file) + ": cannot open it: " + std::strerror(errno));
  std::string bytes;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
    bytes.append(buffer, got);
    if (bytes.size() > kLargestList) {
      if (stream != stdin) std::fclose(stream);
      FailCommand(WithVisibleControls(file) + ": a cut list of more than 16 MiB is not read");
    }
  }
  const bool failed = std::ferror(stream) != 0;
  const int error = errno;
  if (stream != stdin) std::fclose(stream);
  if (failed) FailCommand(WithVisibleControls(file) + ": cannot read it: " + std::strerror(error));
  return bytes;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return std::string(text);
}

// The fields of a CSV line, as RFC 4180 quotes them; none when a quote is left open.
std::optional<std::vector<std::string>> Fields(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (quoted && c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
      fields.back() += '"';
      ++k;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (quoted) return std::nullopt;
  for (std::string& field : fields) field = Trimmed(field);
  return fields;
}

bool HasControl(std::string_view line) {
  for (const char c : line)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return true;
  return false;
}

// The piece of a line, or why there is none.
Weighing WeighLine(std::string_view line) {
  if (line.size() > kLongestLine) return {std::nullopt, "a line of more than 4096 bytes", kWrongCommandLine};
  if (HasControl(line)) return {std::nullopt, "the line holds a control character", kWrongCommandLine};
  const std::optional<std::vector<std::string>> fields = Fields(line);
  if (!fields) return {std::nullopt, "a quote is left open", kWrongCommandLine};
  if (fields->size() < 4)
    return {std::nullopt, "a line is shape,grade,dimensions...,pieces (as pipe,316L,2in,sch40s,6m,4)",
            kWrongCommandLine};
  TypedPiece typed{(*fields)[0], (*fields)[1], {fields->begin() + 2, fields->end() - 1}, fields->back()};
  return WeighTyped(typed, CurrentUnits);
}

bool IsHeader(std::string_view line) {
  const std::optional<std::vector<std::string>> fields = Fields(line);
  if (!fields || fields->empty()) return false;
  std::string first = (*fields)[0];
  for (char& c : first) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return first == "shape";
}

double Other(double weight) {
  return CurrentUnits == UnitSystem::kSi ? weight / kKilogramsPerPound : weight * kKilogramsPerPound;
}
double Pounds(const Total& total) { return CurrentUnits == UnitSystem::kSi ? Other(total.weight) : total.weight; }
double Kilograms(const Total& total) { return CurrentUnits == UnitSystem::kSi ? total.weight : Other(total.weight); }

// By grade in the order they first come, then overall.
std::vector<Total> Totals(const std::vector<ListedPiece>& pieces) {
  std::vector<Total> totals;
  Total overall;
  const bool si = CurrentUnits == UnitSystem::kSi;
  for (const ListedPiece& listed : pieces) {
    const WeighedPiece& piece = listed.piece;
    auto grade = std::find_if(totals.begin(), totals.end(),
                              [&piece](const Total& total) { return total.designation == piece.designation; });
    if (grade == totals.end()) grade = totals.insert(totals.end(), Total{piece.designation});
    const double weight = si ? piece.kilograms : piece.pounds;
    for (Total* total : {&*grade, &overall}) {
      total->pieces += piece.pieces;
      total->weight += weight;
    }
  }
  totals.push_back(overall);
  return totals;
}

void WriteText(const std::vector<ListedPiece>& pieces, const std::vector<Total>& totals) {
  std::string text;
  for (const ListedPiece& listed : pieces) text += "line " + std::to_string(listed.line) + ": " + PieceLine(listed.piece);
  for (const Total& total : totals)
    text += (total.designation.empty() ? std::string("Total") : "AISI " + total.designation) + ": " +
            std::to_string(total.pieces) + (total.pieces == 1 ? " piece, " : " pieces, ") +
            WeightsText(Pounds(total), Kilograms(total)) + "\n";
  Out(text);
}

std::string Described(const WeighedPiece& piece) { return piece.described; }

void WriteCsv(const std::vector<ListedPiece>& pieces, const std::vector<Total>& totals) {
  std::vector<OutputRecord> records;
  for (const ListedPiece& listed : pieces)
    records.push_back({{"line", static_cast<double>(listed.line)},
                       {"designation", listed.piece.designation},
                       {"shape", listed.piece.shape},
                       {"dimensions", Described(listed.piece)},
                       {"pieces", static_cast<double>(listed.piece.pieces)},
                       {"weight_lb", listed.piece.pounds},
                       {"weight_kg", listed.piece.kilograms}});
  // The totals as rows of their own: no line, the shape "total", the grade or none.
  for (const Total& total : totals)
    records.push_back({{"line", FieldValue()},
                       {"designation", total.designation},
                       {"shape", std::string("total")},
                       {"dimensions", std::string()},
                       {"pieces", static_cast<double>(total.pieces)},
                       {"weight_lb", Pounds(total)},
                       {"weight_kg", Kilograms(total)}});
  WriteRecords(records, Format::kCsv);
}

nlohmann::ordered_json Json(const FieldValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    // Whole numbers without a decimal point, as the other records write them.
    if (std::fabs(*number) < 1e15 && *number == std::floor(*number)) return static_cast<long long>(*number);
    return *number;
  }
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

nlohmann::ordered_json TotalJson(const Total& total) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  if (!total.designation.empty()) object["designation"] = total.designation;
  object["pieces"] = total.pieces;
  object["weight_lb"] = Pounds(total);
  object["weight_kg"] = Kilograms(total);
  return object;
}

void WriteJson(const std::vector<ListedPiece>& pieces, const std::vector<Total>& totals,
               const std::vector<std::pair<long, std::string>>& refused) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["pieces"] = nlohmann::ordered_json::array();
  for (const ListedPiece& listed : pieces) {
    nlohmann::ordered_json object = {{"line", listed.line}};
    for (const Field& field : PieceRecord(listed.piece)) object[field.key] = Json(field.value);
    out["pieces"].push_back(object);
  }
  out["by_grade"] = nlohmann::ordered_json::array();
  for (std::size_t k = 0; k + 1 < totals.size(); ++k) out["by_grade"].push_back(TotalJson(totals[k]));
  out["total"] = TotalJson(totals.back());
  out["refused"] = nlohmann::ordered_json::array();
  for (const auto& [line, reason] : refused) out["refused"].push_back({{"line", line}, {"reason", reason}});
  Out(out.dump(2) + "\n");
}

}  // namespace

int RunWeightList(const std::string& file, Format format) {
  const std::string bytes = ReadList(file);
  LoadGradesForCommand();
  const std::string name = file == "-" ? "standard input" : file;
  std::vector<ListedPiece> pieces;
  std::vector<std::pair<long, std::string>> refused;
  long number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string_view line(bytes.data() + start, end - start);
    start = end + 1;
    ++number;
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.starts_with('#') || (pieces.empty() && refused.empty() && IsHeader(line))) continue;
    Weighing weighing = WeighLine(line);
    if (weighing.piece) {
      pieces.push_back({number, std::move(*weighing.piece)});
      continue;
    }
    refused.emplace_back(number, weighing.refusal);
    Complain(WithVisibleControls(name) + ":" + std::to_string(number) + ": " + weighing.refusal);
  }
  const std::vector<Total> totals = Totals(pieces);
  if (format == Format::kText) WriteText(pieces, totals);
  if (format == Format::kCsv) WriteCsv(pieces, totals);
  if (format == Format::kJson) WriteJson(pieces, totals, refused);
  return refused.empty() ? kCommandDone : kCommandFailed;
}

}  // namespace keldora
