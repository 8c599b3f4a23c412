#include "alloys/grade_names.h"

#include "kit/screen_kit.h"

namespace keldora {

std::string TrimmedText(std::string_view text) {
  constexpr std::string_view kFill(" \0", 2);
  const std::size_t first = text.find_first_not_of(kFill);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kFill) - first + 1));
}

int FindGrade(std::string_view typed) {
  const std::string wanted = UpperCase(std::string(typed));
  for (int n = 1; n <= LastAlloy(); ++n)
    if (UpperCase(AlloyAt(static_cast<float>(n)).AisiType) == wanted) return n;
  return 0;
}

std::string UnsDesignation(const AlloyRow& alloy) { return TrimmedText(alloy.UnsNumber); }
std::string EnDesignation(const AlloyRow& /*alloy*/) { return ""; }
std::string EnName(const AlloyRow& /*alloy*/) { return ""; }
float Nitrogen(const AlloyRow& /*alloy*/) { return 0; }

}  // namespace keldora
