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
  double inches;  // in one of it
};

constexpr std::array<LengthUnit, 5> kUnits = {{
    {"MM", 1 / kMillimetresPerInch},
    {"CM", 10 / kMillimetresPerInch},
    {"M", 1000 / kMillimetresPerInch},
    {"IN", 1},
    {"FT", kMetresPerFoot * 1000 / kMillimetresPerInch},
}};

}  // namespace

std::optional<double> DimensionInInches(std::string_view text) {
  double number = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  if (error != std::errc() || !std::isfinite(number) || !(number > 0)) return std::nullopt;
  const std::string unit = AsciiUpper(std::string(rest, text.data() + text.size()));
  for (const LengthUnit& known : kUnits)
    if (known.name == unit) return number * known.inches;
  return std::nullopt;
}

double InchesToMillimetres(double inches) { return inches * kMillimetresPerInch; }
double FeetToMetres(double feet) { return feet * kMetresPerFoot; }

}  // namespace keldora
