#include "grades/grades.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "base/ascii_case.h"

namespace keldora {
namespace {

std::vector<Grade> g_grades;

// Upper-cased, without blanks: the form two designations are compared in.
std::string Folded(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (c != ' ') kept += c;
  return AsciiUpper(kept);
}

bool Names(std::string_view designation, const std::string& wanted) {
  return !wanted.empty() && Folded(designation) == wanted;
}

bool CarriesNumber(const Grade& grade, const std::string& wanted) {
  const AlloyRow& alloy = AlloyOf(grade);
  const Designations& names = grade.designations;
  return Names(alloy.AisiType, wanted) || Names(alloy.UnsNumber, wanted) || Names(names.uns_number, wanted);
}

bool CarriesName(const Grade& grade, const std::string& wanted) {
  const std::vector<std::string>& others = grade.designations.other_names;
  return Names(grade.designations.en_number, wanted) || Names(AlloyOf(grade).CommonName, wanted) ||
         std::any_of(others.begin(), others.end(),
                     [&wanted](const std::string& name) { return Names(name, wanted); });
}

// The first row for each grade, by its Grade upper-cased.
std::unordered_map<std::string, const DesignationRow*> RowsByGrade(const std::vector<DesignationRow>& rows) {
  std::unordered_map<std::string, const DesignationRow*> by_grade;
  for (const DesignationRow& row : rows) by_grade.try_emplace(AsciiUpper(row.grade), &row);
  return by_grade;
}

}  // namespace

std::span<const Grade> Grades() { return g_grades; }

// The list holds rows 1 up, one grade each, in order.
const Grade* GradeOfRow(int row) {
  if (row < 1 || static_cast<std::size_t>(row) > g_grades.size()) return nullptr;
  return &g_grades[static_cast<std::size_t>(row - 1)];
}

const AlloyRow& AlloyOf(const Grade& grade) { return AlloyTable.at(static_cast<std::size_t>(grade.row)); }

GradeLookup FindGrade(std::string_view typed) {
  const std::string wanted = Folded(typed);
  GradeLookup lookup;
  if (wanted.empty()) return lookup;
  for (const Grade& grade : g_grades)
    if (CarriesNumber(grade, wanted)) {
      lookup.grade = &grade;
      return lookup;
    }
  for (const Grade& grade : g_grades)
    if (CarriesName(grade, wanted)) lookup.candidates.push_back(&grade);
  if (lookup.candidates.size() == 1) lookup.grade = lookup.candidates.front();
  if (lookup.candidates.size() < 2) lookup.candidates.clear();
  return lookup;
}

void BuildGradeList(const std::vector<DesignationRow>& designations) {
  g_grades.clear();
  const auto by_grade = RowsByGrade(designations);
  const int last = std::min(LastModernAlloy(), static_cast<int>(AlloyTable.size()) - 1);
  g_grades.reserve(static_cast<std::size_t>(std::max(last, 0)));
  for (int row = 1; row <= last; ++row) {
    Grade grade{row, row >= FirstModernAlloy(), {}};
    if (const auto found = by_grade.find(AsciiUpper(AlloyTable[static_cast<std::size_t>(row)].AisiType));
        found != by_grade.end())
      grade.designations = found->second->designations;
    g_grades.push_back(std::move(grade));
  }
}

}  // namespace keldora
