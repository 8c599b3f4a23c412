#include "commands/dimensions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "base/ascii_case.h"
#include "units/quantities.h"

namespace keldora {
namespace {

struct LengthUnit {
  std::string_view name;
  bool metric;
  double per_unit;  // millimetres in one of a metric unit, inches in one of the others
};

constexpr std::array<LengthUnit, 5> kUnits = {{
    {"mm", true, 1},
    {"cm", true, 10},
    {"m", true, 1000},
    {"in", false, 1},
    {"ft", false, 12},
}};

}  // namespace

std::optional<TypedLength> LengthTyped(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const char* start = text.data() + (text.starts_with('+') ? 1 : 0);
  const auto [rest, error] = std::from_chars(start, end, number, std::chars_format::fixed);
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  std::string unit(rest, end);
  for (char& c : unit) c = AsciiLower(c);
  for (const LengthUnit& known : kUnits) {
    if (known.name != unit) continue;
    const double own = number * known.per_unit;
    return TypedLength{number, unit, known.metric ? own / kMillimetresPerInch : own,
                       known.metric ? own : own * kMillimetresPerInch};
  }
  return std::nullopt;
}

}  // namespace keldora
