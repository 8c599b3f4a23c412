// `keldora weight --list FILE`: a cut list, one piece a line.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/exit_notes.h"
#include "base/stop_signal.h"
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

// JSON names the first of these refused lines; standard error names them all.
constexpr std::size_t kRefusalsListed = 1000;

// The pieces as they are weighed, each written at once, and the totals by grade (in the order
// they first come) and overall after the last; the list is never held whole.
class ListOutput {
 public:
  explicit ListOutput(Format format) : format_(format) {
    if (format_ == Format::kCsv) Out(CsvHeaderLine(Row(FieldValue(), "", "", "", 0, 0, 0)));
    if (format_ == Format::kJson) Out("{\n  \"pieces\": [");
  }

  void Add(long line, const WeighedPiece& piece) {
    if (format_ == Format::kText) Out("line " + std::to_string(line) + ": " + PieceLine(piece));
    if (format_ == Format::kCsv)
      Out(CsvRecordLine(Row(static_cast<double>(line), piece.designation, piece.shape, piece.described, piece.pieces,
                            piece.pounds, piece.kilograms)));
    if (format_ == Format::kJson) {
      OutputRecord record = PieceRecord(piece);
      record.insert(record.begin(), {"line", static_cast<double>(line)});
      Out(std::string(pieces_written_++ == 0 ? "\n    " : ",\n    ") + JsonLine(record));
    }
    auto grade = std::find_if(by_grade_.begin(), by_grade_.end(),
                              [&piece](const Total& total) { return total.designation == piece.designation; });
    if (grade == by_grade_.end()) grade = by_grade_.insert(by_grade_.end(), Total{piece.designation});
    const double weight = CurrentUnits == UnitSystem::kSi ? piece.kilograms : piece.pounds;
    for (Total* total : {&*grade, &overall_}) {
      total->pieces += piece.pieces;
      total->weight += weight;
    }
  }

  void Refuse(long line, const std::string& reason) {
    ++refused_;
    if (refusals_.size() < kRefusalsListed) refusals_.emplace_back(line, reason);
  }

  void Finish() const {
    if (format_ == Format::kText) {
      for (const Total& total : by_grade_) Out(TotalLine("AISI " + total.designation, total));
      Out(TotalLine("Total", overall_));
    }
    if (format_ == Format::kCsv) {
      // The totals as rows of their own: no line, the shape "total", the grade or none.
      for (const Total& total : by_grade_) Out(CsvRecordLine(TotalRow(total)));
      Out(CsvRecordLine(TotalRow(overall_)));
    }
    if (format_ == Format::kJson) FinishJson();
  }

  bool AnyRefused() const { return refused_ > 0; }

 private:
  static OutputRecord Row(FieldValue line, const std::string& designation, const std::string& shape,
                          const std::string& dimensions, long pieces, double pounds, double kilograms) {
    return {{"line", std::move(line)},
            {"designation", designation},
            {"shape", shape},
            {"dimensions", dimensions},
            {"pieces", static_cast<double>(pieces)},
            {"weight_lb", pounds},
            {"weight_kg", kilograms}};
  }

  static OutputRecord TotalRow(const Total& total) {
    return Row(FieldValue(), total.designation, "total", "", total.pieces, Pounds(total), Kilograms(total));
  }

  static std::string TotalLine(const std::string& name, const Total& total) {
    return name + ": " + std::to_string(total.pieces) + (total.pieces == 1 ? " piece, " : " pieces, ") +
           WeightsText(Pounds(total), Kilograms(total)) + "\n";
  }

  static OutputRecord TotalRecord(const Total& total) {
    OutputRecord record;
    if (!total.designation.empty()) record.push_back({"designation", total.designation});
    record.push_back({"pieces", static_cast<double>(total.pieces)});
    record.push_back({"weight_lb", Pounds(total)});
    record.push_back({"weight_kg", Kilograms(total)});
    return record;
  }

  void FinishJson() const {
    std::string text = pieces_written_ > 0 ? "\n  ],\n  \"by_grade\": [" : "],\n  \"by_grade\": [";
    for (std::size_t k = 0; k < by_grade_.size(); ++k) text += (k == 0 ? "\n    " : ",\n    ") + JsonLine(TotalRecord(by_grade_[k]));
    text += by_grade_.empty() ? "],\n" : "\n  ],\n";
    text += "  \"total\": " + JsonLine(TotalRecord(overall_)) + ",\n  \"refused_lines\": " + std::to_string(refused_) +
            ",\n  \"refused\": [";
    for (std::size_t k = 0; k < refusals_.size(); ++k)
      text += (k == 0 ? "\n    " : ",\n    ") +
              JsonLine({{"line", static_cast<double>(refusals_[k].first)}, {"reason", refusals_[k].second}});
    text += refusals_.empty() ? "]\n}\n" : "\n  ]\n}\n";
    Out(text);
  }

  Format format_;
  long pieces_written_ = 0;
  std::vector<Total> by_grade_;
  Total overall_;
  long refused_ = 0;
  std::vector<std::pair<long, std::string>> refusals_;
};

}  // namespace

int RunWeightList(const std::string& file, Format format) {
  const std::string bytes = ReadList(file);
  LoadGradesForCommand();
  const std::string name = file == "-" ? "standard input" : file;
  ListOutput output(format);
  bool weighed_any = false;
  long number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string_view line(bytes.data() + start, end - start);
    start = end + 1;
    ++number;
    EndIfStopSignalled();
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.starts_with('#') || (!weighed_any && !output.AnyRefused() && IsHeader(line)))
      continue;
    const Weighing weighing = WeighLine(line);
    if (weighing.piece) {
      output.Add(number, *weighing.piece);
      weighed_any = true;
      continue;
    }
    output.Refuse(number, weighing.refusal);
    Complain(WithVisibleControls(name) + ":" + std::to_string(number) + ": " + weighing.refusal);
  }
  output.Finish();
  return output.AnyRefused() ? kCommandFailed : kCommandDone;
}

}  // namespace keldora
