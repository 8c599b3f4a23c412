#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "picture/decimal_number.h"
#include "picture/picture.h"

namespace keldora {
namespace {

constexpr int kSingleDigits = 7;  // significant digits of a single's plain text

std::string ExponentialText(const std::string& digits, int exponent) {
  std::string out(1, digits.front());
  if (digits.size() > 1) out += "." + digits.substr(1);
  std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) power.insert(0, "0");
  return out + "E" + (exponent < 0 ? "-" : "+") + power;
}

// digits × 10^exponent with n + exponent <= kSingleDigits.
std::string PlainText(const std::string& digits, int exponent) {
  const int integer_count = static_cast<int>(digits.size()) + exponent;
  if (integer_count <= 0) return "." + std::string(static_cast<std::size_t>(-integer_count), '0') + digits;
  if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
  const auto split = static_cast<std::size_t>(integer_count);
  return digits.substr(0, split) + "." + digits.substr(split);
}

std::string MagnitudeText(float value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return "INF";
  const DecimalNumber number = RoundToSignificant(StoredDecimal(value), kSingleDigits);
  if (number.IsZero()) return "0";
  const int count = static_cast<int>(number.digits.size());
  if (std::abs(number.exponent) > kSingleDigits || count + number.exponent > kSingleDigits) {
    return ExponentialText(number.digits, count + number.exponent - 1);
  }
  return PlainText(number.digits, number.exponent);
}

}  // namespace

std::string NumberText(float value) { return (value < 0 ? "-" : " ") + MagnitudeText(value); }

std::string NumberText(std::int16_t value) {
  const int wide = value;
  return (wide < 0 ? "-" : " ") + std::to_string(std::abs(wide));
}

}  // namespace keldora
