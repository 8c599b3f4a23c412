// Any cut-list line: its fields as a shape, a grade, dimensions and a count are weighed or
// refused, never crash, and what is weighed is a finite weight of at least 0; the pipe and
// gauge tables answer any size and schedule.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "commands/weight_pieces.h"
#include "weights/size_tables.h"

using namespace keldora;

namespace {

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = Fields({reinterpret_cast<const char*>(data), size});
  if (fields.size() >= 2) {
    (void)FindPipe(fields[0], fields[1], false);
    (void)FindPipe(fields[0], fields[1], true);
  }
  (void)FindSheetGauge(fields[0]);
  (void)WireGaugeNamed(fields[0]);
  if (fields.size() < 3) return 0;
  const TypedPiece typed{fields[0], fields[1], {fields.begin() + 2, fields.end() - 1}, fields.back()};
  for (const UnitSystem units : {UnitSystem::kUs, UnitSystem::kSi}) {
    const Weighing weighing = WeighTyped(typed, units);
    if (weighing.piece && !(std::isfinite(weighing.piece->pounds) && weighing.piece->pounds >= 0)) std::abort();
    if (!weighing.piece && weighing.refusal.empty()) std::abort();
  }
  return 0;
}
