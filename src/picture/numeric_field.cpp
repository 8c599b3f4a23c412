#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "picture/decimal_number.h"
#include "picture/fields.h"

namespace keldora {
namespace {

constexpr int kMaxShortOverflow = 4;  // positions a field may overflow before going exponential

std::string IntegerDigits(const DecimalNumber& number, bool grouped) {
  std::string out;
  if (number.IsZero() || number.LeadingPower() < 0) return out;
  for (int power = number.LeadingPower(); power >= 0; --power) {
    out += number.DigitAt(power);
    if (grouped && power > 0 && power % 3 == 0) out += ',';
  }
  return out;
}

std::string DecimalDigits(const DecimalNumber& number, int places) {
  std::string out;
  for (int power = -1; power >= -places; --power) out += number.DigitAt(power);
  return out;
}

std::string ExponentText(int exponent) {
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 2) digits.insert(0, "0");
  return (exponent < 0 ? "-" : "+") + digits;
}

// Grouping does not apply to the exponential form: a grouped field writes the same
// mantissa as an ungrouped one of as many positions, its commas counting as digit places.
std::string ExponentialForm(const NumericField& field, float value) {
  int before_point = std::max(field.integer_positions - 1, 0);
  const int after_point = field.has_point ? field.decimal_places : 0;
  if (before_point + after_point == 0) before_point = 1;
  const DecimalNumber rounded = RoundToSignificant(StoredDecimal(value), before_point + after_point);
  const int leading = rounded.LeadingPower();
  std::string out = value < 0 ? "-" : " ";
  for (int i = 0; i < before_point; ++i) out += rounded.DigitAt(leading - i);
  if (field.has_point) {
    out += '.';
    for (int i = 0; i < after_point; ++i) out += rounded.DigitAt(leading - before_point - i);
  }
  return out + "E" + ExponentText(leading - (before_point - 1));
}

// Infinities and NaNs cannot be written in any field: they show as an overflow.
std::string NonFiniteForm(float value) {
  if (std::isnan(value)) return "%NAN";
  return value < 0 ? "%-INF" : "%INF";
}

}  // namespace

std::string FormatNumericField(const NumericField& field, float value) {
  if (!std::isfinite(value)) return NonFiniteForm(value);
  const bool negative = value < 0;
  const DecimalNumber rounded = RoundToPlace(StoredDecimal(value), -field.decimal_places);
  const std::string integer = IntegerDigits(rounded, field.grouped);
  const std::string sign = negative ? "-" : "";
  const std::string decimals = field.has_point ? "." + DecimalDigits(rounded, field.decimal_places) : "";
  const int needed = static_cast<int>(integer.size() + sign.size());
  const int free_positions = field.integer_positions - needed;
  if (free_positions >= 0) {
    if (integer.empty() && free_positions > 0) {
      return std::string(static_cast<std::size_t>(free_positions - 1), ' ') + sign + "0" + decimals;
    }
    return std::string(static_cast<std::size_t>(free_positions), ' ') + sign + integer + decimals;
  }
  if (-free_positions <= kMaxShortOverflow) return "%" + sign + integer + decimals;
  return "%" + ExponentialForm(field, value);
}

}  // namespace keldora
