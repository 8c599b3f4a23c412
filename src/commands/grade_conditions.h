// Conditions on the grades' records, KEY OP VALUE, as `keldora find` and the alloy list take
// them: any key of a grade's record (what `export` writes, in US or SI units), OP one of
// < <= = != >= >. Numbers compare as numbers; texts by = and != alone, letter case aside. A
// grade without a value for a number's key does not meet a condition on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/records.h"
#include "grades/grades.h"
#include "units/unit_system.h"

namespace keldora {

enum class Comparison { kLess, kLessOrEqual, kEqual, kNotEqual, kGreaterOrEqual, kGreater };

struct Condition {
  std::string key;
  Comparison comparison = Comparison::kEqual;
  std::string value;
};

// What is wrong with a line of conditions, or with a condition.
struct ConditionProblem {
  enum class Kind { kNone, kNoCondition, kNoKey, kNoValue, kUnknownKey, kNotANumber, kTextOrder };
  Kind kind = Kind::kNone;
  std::string key;
  std::string value;  // kNotANumber: the value given; kNoKey, kNoValue: the condition
};

// The conditions of a line: each begins with its key (letters, digits, _) and runs to the
// next condition's key, so blanks may stand around the sign ("pren >= 32") and inside a
// text ("family=precipitation hardening").
struct ParsedConditions {
  std::vector<Condition> conditions;
  ConditionProblem problem;
};
ParsedConditions ParseConditions(std::string_view line);

// The grades that meet every condition, in the order asked for: by `sort_key` ("pren", or
// "-pren" for the highest first), else best first by the first condition's key (highest
// first after > or >=, lowest first after < or <=), else in the list's order; grades without
// the sort key's value come last. A key of the other units' records is taken too.
struct GradeMatches {
  std::vector<const Grade*> grades;
  std::vector<OutputRecord> records;  // the grades' records in `units`
  int left_out = 0;                   // grades that fail only for want of a value
  std::vector<std::string> shown_keys;  // the condition and sort keys, each once
  std::vector<std::vector<std::string>> shown_values;  // of each grade, those keys' values
  ConditionProblem problem;
};
GradeMatches MatchGrades(const std::vector<Condition>& conditions, const std::string& sort_key,
                         UnitSystem units);

// The keys of a grade's record in these units, in their order.
std::vector<std::string> RecordKeys(UnitSystem units);
// The value of a key in a record; no value when the record has no such key.
FieldValue ValueOf(const OutputRecord& record, std::string_view key);

}  // namespace keldora
