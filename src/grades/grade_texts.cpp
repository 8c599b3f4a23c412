#include "grades/grade_texts.h"

#include <cstddef>

namespace keldora {

std::string TrimmedText(std::string_view text) {
  constexpr std::string_view kFill(" \0", 2);
  const std::size_t first = text.find_first_not_of(kFill);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kFill) - first + 1));
}

std::string DesignationOf(const Grade& grade) { return TrimmedText(AlloyOf(grade).AisiType); }

std::string UnsNumberOf(const Grade& grade) {
  const std::string table = TrimmedText(AlloyOf(grade).UnsNumber);
  return table.empty() ? TrimmedText(grade.designations.uns_number) : table;
}

// The alloy record's first and second spare texts carry them: no screen of the classic
// layout reads those fields.
std::string ConditionOf(const Grade& grade) { return TrimmedText(AlloyOf(grade).SpareText1); }
std::string SourceOf(const Grade& grade) { return TrimmedText(AlloyOf(grade).SpareText2); }

}  // namespace keldora
