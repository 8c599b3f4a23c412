#include "grades/grades.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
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

const DesignationRow* RowFor(const std::vector<DesignationRow>& rows, const std::string& aisi_type) {
  const std::string wanted = AsciiUpper(aisi_type);
  const auto found = std::find_if(rows.begin(), rows.end(), [&wanted](const DesignationRow& row) {
    return AsciiUpper(row.grade) == wanted;
  });
  return found == rows.end() ? nullptr : &*found;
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

std::vector<GradeName> NamesOf(const Grade& grade, const std::vector<GradeNameRow>& rows) {
  const std::string wanted = AsciiUpper(AlloyOf(grade).AisiType);
  std::vector<GradeName> names;
  for (const GradeNameRow& row : rows)
    if (AsciiUpper(row.grade) == wanted) names.push_back(row.name);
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

const Grade* GradeOfRow(int row) {
  const auto found = std::find_if(g_grades.begin(), g_grades.end(),
                                  [row](const Grade& grade) { return grade.row == row; });
  return found == g_grades.end() ? nullptr : &*found;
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
  const int last = std::min(LastModernAlloy(), static_cast<int>(AlloyTable.size()) - 1);
  for (int row = 1; row <= last; ++row) {
    Grade grade{row, row >= FirstModernAlloy(), {}};
    if (const DesignationRow* found = RowFor(designations, AlloyTable[static_cast<std::size_t>(row)].AisiType))
      grade.designations = found->designations;
    grade.designations.names = NamesOf(grade, names);
    g_grades.push_back(std::move(grade));
  }
}

}  // namespace keldora
