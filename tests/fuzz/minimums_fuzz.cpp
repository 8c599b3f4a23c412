// Any minimums table: it parses or is refused with a reason, never both, and every row it keeps
// holds values the screens can show (no negative, endless or absurd strength) and a hardness
// with its limit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "grades/minimums.h"

using namespace keldora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MinimumTable table = ParseMinimums(text);
  if (!table.problem.empty() && !table.rows.empty()) std::abort();
  for (const MinimumSet& row : table.rows) {
    for (const float value : {row.tensile_ksi, row.tensile_mpa, row.tensile_max_mpa, row.yield_ksi, row.yield_mpa,
                              row.elongation, row.hardness_hb})
      if (!std::isfinite(value) || value < 0 || value > 10000) std::abort();
    if (row.grade.empty() || row.standard.empty()) std::abort();
    if (!std::isfinite(MinimumPsi(row.tensile_ksi, row.tensile_mpa))) std::abort();
  }
  return 0;
}
