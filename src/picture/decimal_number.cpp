#include "picture/decimal_number.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace keldora {
namespace {

constexpr std::uint32_t kLimbBase = 1000000000;  // nine decimal digits per limb

// An unsigned integer in base 10^9 limbs, least significant first.
class BigDecimal {
 public:
  explicit BigDecimal(std::uint32_t value) {
    limbs_.push_back(value % kLimbBase);
    if (value >= kLimbBase) limbs_.push_back(value / kLimbBase);
  }

  // factor < 2^32 keeps every step inside 64 bits.
  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(product % kLimbBase);
      carry = product / kLimbBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
      carry /= kLimbBase;
    }
  }

  // Repeated multiplication by base, taking chunk powers at a time.
  void MultiplyByPower(std::uint32_t base, std::uint32_t chunk_power, int count) {
    std::uint32_t chunk = 1;
    for (std::uint32_t i = 0; i < chunk_power; ++i) chunk *= base;
    for (; count >= static_cast<int>(chunk_power); count -= static_cast<int>(chunk_power)) MultiplyBy(chunk);
    for (; count > 0; --count) MultiplyBy(base);
  }

  std::string Digits() const {
    std::string text = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      text.append(9 - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

DecimalNumber Normalized(std::string digits, int exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  digits.erase(0, first);
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<int>(digits.size() - 1 - last);
  digits.erase(last + 1);
  return {std::move(digits), exponent};
}

// Adds one to the last digit, carrying; a carry out of the first digit prepends a "1".
std::string Incremented(std::string digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return digits;
    }
    *digit = '0';
  }
  return "1" + digits;
}

}  // namespace

int DecimalNumber::LeadingPower() const {
  return IsZero() ? 0 : exponent + static_cast<int>(digits.size()) - 1;
}

char DecimalNumber::DigitAt(int power) const {
  if (IsZero() || power < exponent || power > LeadingPower()) return '0';
  return digits[static_cast<std::size_t>(LeadingPower() - power)];
}

DecimalNumber ExactDecimal(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  // magnitude = mantissa × 2^power
  const std::uint32_t mantissa = biased == 0 ? fraction : (fraction | 0x800000);
  const int power = biased == 0 ? -149 : static_cast<int>(biased) - 150;
  if (mantissa == 0) return {};
  BigDecimal number(mantissa);
  if (power >= 0) {
    number.MultiplyByPower(2, 29, power);
    return Normalized(number.Digits(), 0);
  }
  // mantissa × 2^-k = mantissa × 5^k × 10^-k
  number.MultiplyByPower(5, 13, -power);
  return Normalized(number.Digits(), power);
}

DecimalNumber RoundToPlace(const DecimalNumber& number, int place) {
  if (number.IsZero() || number.exponent >= place) return number;
  const int leading = number.LeadingPower();
  if (leading < place - 1) return {};
  if (leading == place - 1) return number.digits.front() >= '5' ? DecimalNumber{"1", place} : DecimalNumber{};
  const auto kept = static_cast<std::size_t>(leading - place + 1);
  std::string digits = number.digits.substr(0, kept);
  if (number.digits[kept] >= '5') digits = Incremented(std::move(digits));
  return Normalized(std::move(digits), place);
}

DecimalNumber RoundToSignificant(const DecimalNumber& number, int count) {
  if (number.IsZero()) return number;
  return RoundToPlace(number, number.LeadingPower() - count + 1);
}

DecimalNumber StoredDecimal(float value) { return RoundToSignificant(ExactDecimal(value), 16); }

}  // namespace keldora
