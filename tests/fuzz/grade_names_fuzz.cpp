// Any names table: it parses or is refused with a reason, never both, and a grade list built
// with what it holds finds its grades by any typed text (a standard's prefix, folded hyphens)
// without running past its end.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "grades/alloy_table.h"
#include "grades/grade_names_file.h"
#include "grades/grades.h"

using namespace keldora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const GradeNameTable table = ParseGradeNames(text);
  if (!table.problem.empty() && !table.rows.empty()) std::abort();
  CreateAlloyTable();
  for (std::size_t row = 0; row < table.rows.size() && row + 1 < AlloyTable.size(); ++row)
    AlloyTable[row + 1].AisiType = table.rows[row].grade;
  BuildGradeList({}, table.rows);
  const GradeLookup lookup = FindGrade(text.substr(0, 64));
  if (lookup.grade != nullptr && !lookup.candidates.empty()) std::abort();
  if (lookup.name != nullptr && lookup.grade == nullptr) std::abort();
  return 0;
}
