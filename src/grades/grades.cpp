#include "grades/grades.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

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

const DesignationRow* RowFor(const std::vector<DesignationRow>& rows, const std::string& aisi_type) {
  const std::string wanted = AsciiUpper(aisi_type);
  const auto found = std::find_if(rows.begin(), rows.end(), [&wanted](const DesignationRow& row) {
    return AsciiUpper(row.grade) == wanted;
  });
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

std::span<const Grade> Grades() { return g_grades; }

const Grade* GradeOfRow(int row) {
  const auto found = std::find_if(g_grades.begin(), g_grades.end(),
                                  [row](const Grade& grade) { return grade.row == row; });
  return found == g_grades.end() ? nullptr : &*found;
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
  const int last = std::min(LastModernAlloy(), static_cast<int>(AlloyTable.size()) - 1);
  for (int row = 1; row <= last; ++row) {
    Grade grade{row, row >= FirstModernAlloy(), {}};
    if (const DesignationRow* found = RowFor(designations, AlloyTable[static_cast<std::size_t>(row)].AisiType))
      grade.designations = found->designations;
    g_grades.push_back(std::move(grade));
  }
}

}  // namespace keldora
