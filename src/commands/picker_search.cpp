#include "commands/picker_search.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <variant>

#include "commands/grade_conditions.h"
#include "commands/grade_data.h"
#include "commands/grade_record.h"
#include "units/unit_system.h"

namespace keldora {
namespace {

// The help page's keys column, from column 11 to the box's last inner column.
constexpr std::size_t kLineWidth = 62;

void Refuse(ConditionListing& listing, const ConditionProblem& problem) {
  using Kind = ConditionProblem::Kind;
  switch (problem.kind) {
    case Kind::kNone: return;
    case Kind::kUnknownKey: listing.problem = "No condition key is named "; listing.problem_part = problem.key; return;
    case Kind::kNotANumber: listing.problem = "A number is needed after "; listing.problem_part = problem.key; return;
    case Kind::kTextOrder: listing.problem = "Only = and != compare the text of "; listing.problem_part = problem.key; return;
    default: listing.problem = "Conditions are KEY OP VALUE, not "; listing.problem_part = problem.value; return;
  }
}

std::string Example(const std::vector<OutputRecord>& records, const std::string& key) {
  std::vector<double> numbers;
  std::vector<std::string> texts;
  for (const OutputRecord& record : records) {
    const FieldValue value = ValueOf(record, key);
    if (const double* number = std::get_if<double>(&value)) numbers.push_back(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) texts.push_back(*text);
  }
  if (!numbers.empty()) {
    std::nth_element(numbers.begin(), numbers.begin() + numbers.size() / 2, numbers.end());
    return key + ">=" + FieldText(numbers[numbers.size() / 2]);
  }
  return key + "=" + (texts.empty() ? std::string("x") : texts[texts.size() / 2]);
}

}  // namespace

ConditionListing SearchPickerConditions(const std::string& line) {
  ConditionListing listing;
  listing.line = line;
  const ParsedConditions parsed = ParseConditions(line);
  if (parsed.problem.kind != ConditionProblem::Kind::kNone) {
    Refuse(listing, parsed.problem);
    return listing;
  }
  const GradeMatches matches = MatchGrades(parsed.conditions, "", CurrentUnits);
  if (matches.problem.kind != ConditionProblem::Kind::kNone) {
    Refuse(listing, matches.problem);
    return listing;
  }
  listing.grades = matches.grades;
  listing.left_out = matches.left_out;
  const bool numbers = std::all_of(matches.records.begin(), matches.records.end(), [&](const OutputRecord& record) {
    return !std::holds_alternative<std::string>(ValueOf(record, parsed.conditions.front().key));
  });
  if (numbers && !matches.shown_keys.empty())
    for (const std::vector<std::string>& values : matches.shown_values) listing.values.push_back(values.front());
  return listing;
}

std::vector<HelpText> ConditionKeyLines() {
  std::vector<OutputRecord> records;
  for (const Grade* grade : ListedGrades()) records.push_back(GradeRecord(*grade, CurrentUnits));
  std::vector<HelpText> lines{{"Keys, an example each:", ""}};
  std::string line;
  for (const std::string& key : RecordKeys(CurrentUnits)) {
    std::string example = Example(records, key);
    if (example.size() > kLineWidth) example.resize(kLineWidth);
    if (!line.empty() && line.size() + 2 + example.size() > kLineWidth) {
      lines.push_back({line, ""});
      line.clear();
    }
    line += (line.empty() ? "" : "  ") + example;
  }
  if (!line.empty()) lines.push_back({line, ""});
  return lines;
}

}  // namespace keldora
