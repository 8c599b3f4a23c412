#include "commands/find_command.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "base/cp437.h"
#include "commands/command_run.h"
#include "commands/grade_data.h"
#include "units/unit_system.h"

namespace keldora {
namespace {

// Always shown, in this order, before the values the conditions name.
constexpr const char* kListedKeys[] = {"designation", "uns_number", "en_number", "family"};

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  for (std::size_t k = 0; k < words.size(); ++k) text += (k == 0 ? "" : std::string(between)) + words[k];
  return text;
}

// Columns are counted in characters, not in UTF-8 bytes.
std::size_t Utf8Length(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Dash(const std::string& text) { return text.empty() ? "-" : text; }

// The header and one row a grade, each column as wide as its widest cell.
std::string TableText(const GradeMatches& matches) {
  std::vector<std::string> keys(std::begin(kListedKeys), std::end(kListedKeys));
  std::vector<std::size_t> shown;  // the shown keys that are not listed already
  for (std::size_t k = 0; k < matches.shown_keys.size(); ++k)
    if (std::find(keys.begin(), keys.end(), matches.shown_keys[k]) == keys.end()) {
      keys.push_back(matches.shown_keys[k]);
      shown.push_back(k);
    }
  std::vector<std::vector<std::string>> rows{keys};
  for (std::size_t n = 0; n < matches.grades.size(); ++n) {
    std::vector<std::string> row;
    for (const char* key : kListedKeys) row.push_back(Dash(FieldText(ValueOf(matches.records[n], key))));
    for (const std::size_t k : shown) row.push_back(Dash(matches.shown_values[n][k]));
    rows.push_back(std::move(row));
  }
  std::vector<std::size_t> widths(keys.size(), 0);
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Utf8Length(row[c]));
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c)
      line += row[c] + (c + 1 < row.size() ? std::string(widths[c] - Utf8Length(row[c]) + 2, ' ') : "");
    text += line + "\n";
  }
  return text;
}

std::string SummaryLine(const GradeMatches& matches) {
  const std::size_t count = matches.grades.size();
  std::string line = count == 0 ? "No grade matches" : count == 1 ? "1 grade matches" : std::to_string(count) + " grades match";
  if (matches.left_out > 0)
    line += "; " + std::to_string(matches.left_out) + " left out for want of a value";
  return line + "\n";
}

}  // namespace

std::string ProblemLine(const ConditionProblem& problem, const std::vector<std::string>& keys) {
  using Kind = ConditionProblem::Kind;
  std::string line;
  switch (problem.kind) {
    case Kind::kNone: return {};
    case Kind::kNoCondition: line = "no condition: give KEY OP VALUE, OP one of < <= = != >= >"; break;
    case Kind::kNoKey: line = "'" + problem.value + "' has no key before its sign"; break;
    case Kind::kNoValue: line = "'" + problem.value + "' needs a sign (< <= = != >= >) and a value"; break;
    case Kind::kUnknownKey: line = "no key is named '" + problem.key + "'"; break;
    case Kind::kNotANumber: line = problem.key + " takes a number, not '" + problem.value + "'"; break;
    case Kind::kTextOrder: line = problem.key + " is a text: only = and != compare it"; break;
  }
  return line + "; the keys are " + Joined(keys, ", ");
}

int RunFind(const std::vector<std::string>& words, const std::string& sort_key, Format format) {
  LoadGradesForCommand();
  const ParsedConditions parsed = ParseConditions(Joined(words, " "));
  GradeMatches matches;
  matches.problem = parsed.problem;
  if (parsed.problem.kind == ConditionProblem::Kind::kNone) matches = MatchGrades(parsed.conditions, sort_key, CurrentUnits);
  if (matches.problem.kind != ConditionProblem::Kind::kNone) {
    Complain("find: " + ProblemLine(matches.problem, RecordKeys(CurrentUnits)));
    return kWrongCommandLine;
  }
  if (format == Format::kText)
    Out((matches.grades.empty() ? "" : TableText(matches)) + SummaryLine(matches));
  else if (format == Format::kCsv && matches.records.empty())
    Out(CsvLine(RecordKeys(CurrentUnits)));  // the header alone, so a script still reads its columns
  else
    WriteRecords(matches.records, format);
  return matches.grades.empty() ? kCommandFailed : kCommandDone;
}

}  // namespace keldora
