#include "grades/grades.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/ascii_case.h"
#include "grades/grade_texts.h"

namespace keldora {
namespace {

std::vector<Grade> g_grades;

// The forms two designations are compared in, the strict one first: as written, then
// upper-cased without blanks, then without hyphens too. A looser form is tried only when the
// stricter one names nothing, so two names that differ only in it are told apart as written.
enum class Folding { kNone, kBlanks, kHyphens };
constexpr std::array kFoldings = {Folding::kNone, Folding::kBlanks, Folding::kHyphens};

// Hyphens are left out only inside a name: "-410" is no name, and not 410.
std::string Folded(std::string_view text, Folding folding) {
  if (folding == Folding::kNone) return std::string(text);
  std::string kept;
  for (const char c : text)
    if (c != ' ') kept += c;
  if (folding == Folding::kHyphens && kept.size() > 2) {
    const std::string inside = kept.substr(1, kept.size() - 2);
    std::string joined;
    for (const char c : inside)
      if (c != '-') joined += c;
    kept = kept.front() + joined + kept.back();
  }
  return AsciiUpper(kept);
}

bool Names(std::string_view designation, const std::string& wanted, Folding folding) {
  return !wanted.empty() && Folded(designation, folding) == wanted;
}

bool CarriesNumber(const Grade& grade, const std::string& wanted, Folding folding) {
  const AlloyRow& alloy = AlloyOf(grade);
  return Names(alloy.AisiType, wanted, folding) || Names(alloy.UnsNumber, wanted, folding) ||
         Names(grade.designations.uns_number, wanted, folding);
}

// The grade's name that matches, an identical one before a comparable one; null when none does.
const GradeName* MatchingName(const Grade& grade, const std::string& wanted, Folding folding) {
  const GradeName* found = nullptr;
  for (const GradeName& name : grade.designations.names)
    if (Names(name.name, wanted, folding) && (found == nullptr || (name.identical && !found->identical)))
      found = &name;
  return found;
}

GradeLookup LookUpWhole(std::string_view typed) {
  GradeLookup lookup;
  for (const Folding folding : kFoldings) {
    const std::string wanted = Folded(typed, folding);
    if (wanted.empty()) return lookup;
    for (const Grade& grade : g_grades)
      if (CarriesNumber(grade, wanted, folding)) {
        lookup.grade = &grade;
        return lookup;
      }
    const GradeName* named = nullptr;
    for (const Grade& grade : g_grades)
      if (const GradeName* name = MatchingName(grade, wanted, folding)) {
        lookup.candidates.push_back(&grade);
        named = name;
      }
    if (lookup.candidates.size() == 1) {
      lookup.grade = lookup.candidates.front();
      lookup.name = named;
      lookup.candidates.clear();
    }
    if (!lookup.candidates.empty() || lookup.grade != nullptr) return lookup;
  }
  return lookup;
}

// The prefixes a name is written with on drawings and certificates, upper-cased, blanks left out.
constexpr std::array<std::string_view, 14> kStandardPrefixes = {
    "UNS", "EN", "W.NR.", "W.-NR.", "WNR", "WNR.", "WERKSTOFF", "DIN", "JIS", "GB/T20878", "GB/T", "GB", "AISI", "ASTM"};

// The first row for each grade, by its Grade upper-cased.
std::unordered_map<std::string, const DesignationRow*> RowsByGrade(const std::vector<DesignationRow>& rows) {
  std::unordered_map<std::string, const DesignationRow*> by_grade;
  for (const DesignationRow& row : rows) by_grade.try_emplace(AsciiUpper(row.grade), &row);
  return by_grade;
}

// The name rows of each grade, by its Grade upper-cased, in file order.
std::unordered_map<std::string, std::vector<GradeName>> NameRowsByGrade(const std::vector<GradeNameRow>& rows) {
  std::unordered_map<std::string, std::vector<GradeName>> by_grade;
  for (const GradeNameRow& row : rows) by_grade[AsciiUpper(row.grade)].push_back(row.name);
  return by_grade;
}

void AddName(std::vector<GradeName>& names, std::string standard, const std::string& name) {
  const std::string text = TrimmedText(name);
  if (text.empty()) return;
  const std::string wanted = Folded(text, Folding::kBlanks);
  if (std::any_of(names.begin(), names.end(),
                  [&wanted](const GradeName& known) { return Folded(known.name, Folding::kBlanks) == wanted; }))
    return;
  names.push_back({std::move(standard), text, true, ""});
}

// The grade's rows of the names table first, then its designations.
std::vector<GradeName> NamesOf(const Grade& grade, std::vector<GradeName> names) {
  const Designations& designations = grade.designations;
  AddName(names, "UNS", UnsNumberOf(grade));
  AddName(names, "EN", designations.en_number);
  AddName(names, "EN name", designations.en_name);
  for (const std::string& other : designations.other_names) AddName(names, "other", other);
  AddName(names, "common", AlloyOf(grade).CommonName);
  return names;
}

}  // namespace

std::span<const Grade> Grades() { return g_grades; }

// The list holds rows 1 up, one grade each, in order.
const Grade* GradeOfRow(int row) {
  if (row < 1 || static_cast<std::size_t>(row) > g_grades.size()) return nullptr;
  return &g_grades[static_cast<std::size_t>(row - 1)];
}

const Grade* GradeWithOwnEnNumber(std::string_view en_number) {
  const Grade* found = nullptr;
  for (const Grade& grade : g_grades) {
    if (en_number.empty() || grade.designations.en_number != en_number) continue;
    if (found != nullptr) return nullptr;
    found = &grade;
  }
  return found;
}

const AlloyRow& AlloyOf(const Grade& grade) { return AlloyTable.at(static_cast<std::size_t>(grade.row)); }

GradeLookup FindGrade(std::string_view typed) {
  GradeLookup lookup = LookUpWhole(typed);
  if (lookup.grade != nullptr || !lookup.candidates.empty()) return lookup;
  const std::string folded = Folded(typed, Folding::kBlanks);
  for (const std::string_view prefix : kStandardPrefixes) {
    if (!folded.starts_with(prefix) || folded.size() == prefix.size()) continue;
    // The prefix's own characters stand in `typed` with blanks among them, perhaps.
    std::size_t kept = 0;
    std::size_t at = 0;
    while (at < typed.size() && kept < prefix.size()) {
      if (typed[at] != ' ') ++kept;
      ++at;
    }
    lookup = LookUpWhole(typed.substr(at));
    if (lookup.grade != nullptr || !lookup.candidates.empty()) return lookup;
  }
  return lookup;
}

void BuildGradeList(const std::vector<DesignationRow>& designations, const std::vector<GradeNameRow>& names) {
  g_grades.clear();
  const auto by_grade = RowsByGrade(designations);
  const auto names_by_grade = NameRowsByGrade(names);
  const int last = std::min(LastModernAlloy(), static_cast<int>(AlloyTable.size()) - 1);
  g_grades.reserve(static_cast<std::size_t>(std::max(last, 0)));
  for (int row = 1; row <= last; ++row) {
    Grade grade{row, row >= FirstModernAlloy(), {}};
    const std::string aisi_type = AsciiUpper(AlloyTable[static_cast<std::size_t>(row)].AisiType);
    if (const auto found = by_grade.find(aisi_type); found != by_grade.end())
      grade.designations = found->second->designations;
    const auto named = names_by_grade.find(aisi_type);
    grade.designations.names = NamesOf(grade, named == names_by_grade.end() ? std::vector<GradeName>() : named->second);
    g_grades.push_back(std::move(grade));
  }
}

}  // namespace keldora
