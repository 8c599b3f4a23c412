#include "commands/grade_conditions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "base/ascii_case.h"
#include "commands/grade_data.h"
#include "commands/grade_record.h"

namespace keldora {
namespace {

struct Sign {
  std::string_view text;
  Comparison comparison;
};
// Two-character signs before their one-character beginnings.
constexpr std::array<Sign, 7> kSigns = {{
    {"<=", Comparison::kLessOrEqual},
    {">=", Comparison::kGreaterOrEqual},
    {"!=", Comparison::kNotEqual},
    {"==", Comparison::kEqual},
    {"<", Comparison::kLess},
    {">", Comparison::kGreater},
    {"=", Comparison::kEqual},
}};

bool IsSignCharacter(char c) { return c == '<' || c == '>' || c == '=' || c == '!'; }
bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t") {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Where the key before the sign at `sign` begins: back over blanks, then over key characters.
std::size_t KeyStart(std::string_view line, std::size_t sign) {
  std::size_t start = sign;
  while (start > 0 && (line[start - 1] == ' ' || line[start - 1] == '\t')) --start;
  while (start > 0 && IsKeyCharacter(line[start - 1])) --start;
  return start;
}

const Sign* SignAt(std::string_view line, std::size_t at) {
  for (const Sign& sign : kSigns)
    if (line.substr(at).starts_with(sign.text)) return &sign;
  return nullptr;
}

std::optional<double> NumberIn(std::string_view text) {
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || stop != text.data() + text.size() || !std::isfinite(number))
    return std::nullopt;
  return number;
}

// A key's kind: that of the first value a record has for it; a number when none has one and
// the value given reads as one.
bool IsNumberKey(const std::vector<OutputRecord>& records, std::string_view key, std::string_view value) {
  for (const OutputRecord& record : records) {
    const FieldValue field = ValueOf(record, key);
    if (std::holds_alternative<double>(field)) return true;
    if (std::holds_alternative<std::string>(field)) return false;
  }
  return NumberIn(value).has_value();
}

bool HasKey(const OutputRecord& record, std::string_view key) {
  return std::any_of(record.begin(), record.end(), [&](const Field& field) { return field.key == key; });
}

template <typename T>
bool Compares(const T& a, Comparison comparison, const T& b) {
  switch (comparison) {
    case Comparison::kLess: return a < b;
    case Comparison::kLessOrEqual: return a <= b;
    case Comparison::kEqual: return a == b;
    case Comparison::kNotEqual: return a != b;
    case Comparison::kGreaterOrEqual: return a >= b;
    case Comparison::kGreater: return a > b;
  }
  return false;
}

std::string Folded(std::string text) {
  for (char& c : text) c = AsciiLower(c);
  return text;
}

// A condition made ready: which units' records hold its key, and its number when it has one.
struct Test {
  const Condition* condition;
  bool si;
  std::optional<double> number;
};

enum class Verdict { kMet, kFailed, kNoValue };

Verdict Judge(const Test& test, const OutputRecord& record) {
  const FieldValue field = ValueOf(record, test.condition->key);
  if (test.number) {
    const double* value = std::get_if<double>(&field);
    if (value == nullptr) return Verdict::kNoValue;
    return Compares(*value, test.condition->comparison, *test.number) ? Verdict::kMet : Verdict::kFailed;
  }
  const std::string* text = std::get_if<std::string>(&field);
  const std::string folded = text ? Folded(*text) : std::string();
  const bool equal = text != nullptr && folded == Folded(test.condition->value);
  return equal == (test.condition->comparison == Comparison::kEqual) ? Verdict::kMet : Verdict::kFailed;
}

struct Order {
  std::string key;
  bool si = false;
  bool descending = false;
};

// Values without a number or text go last; texts compare letter case aside.
bool Before(const FieldValue& a, const FieldValue& b, bool descending) {
  if (std::holds_alternative<std::monostate>(b)) return !std::holds_alternative<std::monostate>(a);
  if (std::holds_alternative<std::monostate>(a)) return false;
  if (a.index() != b.index()) return a.index() < b.index();
  if (const double* x = std::get_if<double>(&a)) {
    const double y = std::get<double>(b);
    return descending ? *x > y : *x < y;
  }
  const std::string x = Folded(std::get<std::string>(a)), y = Folded(std::get<std::string>(b));
  return descending ? x > y : x < y;
}

}  // namespace

ParsedConditions ParseConditions(std::string_view line) {
  using Kind = ConditionProblem::Kind;
  ParsedConditions parsed;
  std::vector<std::size_t> signs;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (!IsSignCharacter(line[at])) continue;
    signs.push_back(at);
    const Sign* sign = SignAt(line, at);
    at += sign ? sign->text.size() - 1 : 0;
  }
  if (signs.empty()) return {{}, {Kind::kNoCondition, {}, std::string(line)}};
  if (!Trimmed(line.substr(0, KeyStart(line, signs.front())), " \t,").empty())
    return {{}, {Kind::kNoKey, {}, std::string(Trimmed(line.substr(0, signs.front())))}};
  for (std::size_t k = 0; k < signs.size(); ++k) {
    const std::size_t start = KeyStart(line, signs[k]);
    const std::size_t end = k + 1 < signs.size() ? KeyStart(line, signs[k + 1]) : line.size();
    const Sign* sign = SignAt(line, signs[k]);
    const std::string key = Folded(std::string(Trimmed(line.substr(start, signs[k] - start))));
    const std::size_t value_start = signs[k] + (sign ? sign->text.size() : 1);
    const std::string_view value = Trimmed(line.substr(value_start, end - std::min(end, value_start)), " \t,");
    const std::string whole(Trimmed(line.substr(start, end - start), " \t,"));
    if (key.empty()) return {{}, {Kind::kNoKey, {}, whole}};
    if (sign == nullptr || value.empty()) return {{}, {Kind::kNoValue, key, whole}};
    parsed.conditions.push_back({key, sign->comparison, std::string(value)});
  }
  return parsed;
}

FieldValue ValueOf(const OutputRecord& record, std::string_view key) {
  for (const Field& field : record)
    if (field.key == key) return field.value;
  return {};
}

std::vector<std::string> RecordKeys(UnitSystem units) {
  std::vector<std::string> keys;
  const std::vector<const Grade*> grades = ListedGrades();
  if (grades.empty()) return keys;
  for (const Field& field : GradeRecord(*grades.front(), units)) keys.push_back(field.key);
  return keys;
}

namespace {

// Every grade's record in the units asked for and in the other units, side by side.
struct BothRecords {
  std::vector<const Grade*> grades;
  std::array<std::vector<OutputRecord>, 2> records;  // in `units`, then in the other units

  explicit BothRecords(UnitSystem units) : grades(ListedGrades()) {
    const UnitSystem other = units == UnitSystem::kSi ? UnitSystem::kUs : UnitSystem::kSi;
    for (const Grade* grade : grades) {
      records[0].push_back(GradeRecord(*grade, units));
      records[1].push_back(GradeRecord(*grade, other));
    }
  }
  // Whether the key is one of the other units' records; none when neither holds it.
  std::optional<bool> SideOf(const std::string& key) const {
    for (int side = 0; side < 2; ++side)
      if (!records[side].empty() && HasKey(records[side].front(), key)) return side == 1;
    return std::nullopt;
  }
  const OutputRecord& Of(std::size_t n, bool other_side) const { return records[other_side ? 1 : 0][n]; }
};

bool IsOrdering(Comparison comparison) { return comparison != Comparison::kEqual && comparison != Comparison::kNotEqual; }

// The conditions made ready, or what is wrong with one of them.
ConditionProblem PrepareTests(const std::vector<Condition>& conditions, const BothRecords& both, std::vector<Test>& tests) {
  using Kind = ConditionProblem::Kind;
  for (const Condition& condition : conditions) {
    const std::optional<bool> side = both.SideOf(condition.key);
    if (!side) return {Kind::kUnknownKey, condition.key, {}};
    Test test{&condition, *side, std::nullopt};
    if (IsNumberKey(both.records[*side ? 1 : 0], condition.key, condition.value)) {
      test.number = NumberIn(condition.value);
      if (!test.number) return {Kind::kNotANumber, condition.key, condition.value};
    } else if (IsOrdering(condition.comparison)) {
      return {Kind::kTextOrder, condition.key, condition.value};
    }
    tests.push_back(test);
  }
  return {};
}

// By the sort key asked for, else best first by the first condition on a number, else none.
ConditionProblem OrderOf(const std::string& sort_key, const std::vector<Test>& tests, const BothRecords& both,
                         Order& order) {
  if (!sort_key.empty()) {
    order.descending = sort_key.starts_with('-');
    order.key = Folded(sort_key.substr(order.descending ? 1 : 0));
    const std::optional<bool> side = both.SideOf(order.key);
    if (!side) return {ConditionProblem::Kind::kUnknownKey, order.key, {}};
    order.si = *side;
  } else if (!tests.empty() && tests.front().number && IsOrdering(tests.front().condition->comparison)) {
    const Comparison first = tests.front().condition->comparison;
    order = {tests.front().condition->key, tests.front().si,
             first == Comparison::kGreater || first == Comparison::kGreaterOrEqual};
  }
  return {};
}

}  // namespace

GradeMatches MatchGrades(const std::vector<Condition>& conditions, const std::string& sort_key, UnitSystem units) {
  const BothRecords both(units);
  GradeMatches matches;
  std::vector<Test> tests;
  Order order;
  matches.problem = PrepareTests(conditions, both, tests);
  if (matches.problem.kind == ConditionProblem::Kind::kNone) matches.problem = OrderOf(sort_key, tests, both, order);
  if (matches.problem.kind != ConditionProblem::Kind::kNone) return matches;
  std::vector<std::string> keys;
  for (const Test& test : tests) keys.push_back(test.condition->key);
  if (!order.key.empty()) keys.push_back(order.key);
  for (const std::string& key : keys)
    if (std::find(matches.shown_keys.begin(), matches.shown_keys.end(), key) == matches.shown_keys.end())
      matches.shown_keys.push_back(key);
  std::vector<std::size_t> chosen;
  for (std::size_t n = 0; n < both.grades.size(); ++n) {
    bool failed = false, lacking = false;
    for (const Test& test : tests) {
      const Verdict verdict = Judge(test, both.Of(n, test.si));
      failed = failed || verdict == Verdict::kFailed;
      lacking = lacking || verdict == Verdict::kNoValue;
    }
    if (!failed && !lacking) chosen.push_back(n);
    if (!failed && lacking) ++matches.left_out;
  }
  if (!order.key.empty())
    std::stable_sort(chosen.begin(), chosen.end(), [&](std::size_t a, std::size_t b) {
      return Before(ValueOf(both.Of(a, order.si), order.key), ValueOf(both.Of(b, order.si), order.key),
                    order.descending);
    });
  for (const std::size_t n : chosen) {
    matches.grades.push_back(both.grades[n]);
    matches.records.push_back(both.Of(n, false));
    std::vector<std::string> values;
    for (const std::string& key : matches.shown_keys)
      values.push_back(FieldText(ValueOf(both.Of(n, both.SideOf(key).value_or(false)), key)));
    matches.shown_values.push_back(std::move(values));
  }
  return matches;
}

}  // namespace keldora
