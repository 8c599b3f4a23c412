#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/ascii_case.h"
#include "picture/picture.h"

namespace keldora {
namespace {

// Far beyond any single and any text's length, yet safe to add to.
constexpr long long kExponentLimit = 1'000'000'000'000'000;

bool IsSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::size_t CountWhile(std::string_view text, std::size_t from, bool (*member)(char)) {
  std::size_t end = from;
  while (end < text.size() && member(text[end])) ++end;
  return end - from;
}

// Hexadecimal digits, correctly rounded; values past the single range become infinite.
float HexValue(const std::string& digits) {
  float value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
  return result.ec == std::errc::result_out_of_range ? std::numeric_limits<float>::infinity() : value;
}

std::string OctalAsHex(std::string_view octal) {
  std::string bits;
  for (char digit : octal) {
    const int d = digit - '0';
    for (int bit = 2; bit >= 0; --bit) bits += ((d >> bit) & 1) != 0 ? '1' : '0';
  }
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string hex;
  for (std::size_t i = 0; i < bits.size(); i += 4) hex += "0123456789ABCDEF"[std::stoi(bits.substr(i, 4), nullptr, 2)];
  return hex;
}

NumericScan ScanPrefixed(std::string_view text) {
  if (text.size() < 2) return {};
  const char marker = AsciiUpper(text[1]);
  const bool hex = marker == 'H';
  if (!hex && marker != 'O' && !IsDecimalDigit(text[1])) return {};
  const std::size_t start = IsDecimalDigit(text[1]) ? 1 : 2;
  const std::size_t count = CountWhile(text, start, hex ? IsHexDigit : IsOctalDigit);
  if (count == 0) return {};
  const std::string_view digits = text.substr(start, count);
  return {HexValue(hex ? std::string(digits) : OctalAsHex(digits)), start + count};
}

// Reads an exponent's optional sign and digits at `at`; saturates far outside the range.
long long ScanExponent(std::string_view text, std::size_t& at) {
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  long long exponent = 0;
  for (; at < text.size() && IsDecimalDigit(text[at]); ++at) {
    if (exponent < kExponentLimit) exponent = exponent * 10 + (text[at] - '0');
  }
  return negative ? -exponent : exponent;
}

float DecimalValue(bool negative, std::string mantissa, long long exponent) {
  const std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  mantissa.erase(0, first);
  const std::string text = mantissa + "e" + std::to_string(exponent);
  float value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
    const long long leading = exponent + static_cast<long long>(mantissa.size()) - 1;
    value = leading > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
  }
  return negative ? -value : value;
}

// Blanks end a number: "1 5" reads as 1 and leaves " 5", so an answer holding two numbers
// is told from one holding one.
NumericScan ScanDecimal(std::string_view text) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
  const std::size_t integer_count = CountWhile(text, at, IsDecimalDigit);
  std::string mantissa(text.substr(at, integer_count));
  at += integer_count;
  std::size_t fraction_count = 0;
  if (at < text.size() && text[at] == '.') {
    fraction_count = CountWhile(text, at + 1, IsDecimalDigit);
    mantissa += text.substr(at + 1, fraction_count);
    at += 1 + fraction_count;
  }
  if (mantissa.empty()) return {};
  long long exponent = 0;
  if (at < text.size() && (AsciiUpper(text[at]) == 'E' || AsciiUpper(text[at]) == 'D')) {
    ++at;
    exponent = ScanExponent(text, at);
  }
  return {DecimalValue(negative, std::move(mantissa), exponent - static_cast<long long>(fraction_count)), at};
}

}  // namespace

NumericScan ScanNumber(std::string_view text) {
  const std::size_t skipped = CountWhile(text, 0, IsSkippedBlank);
  const std::string_view rest = text.substr(skipped);
  NumericScan scan = !rest.empty() && rest[0] == '&' ? ScanPrefixed(rest) : ScanDecimal(rest);
  if (scan.length > 0) scan.length += skipped;
  return scan;
}

float NumericValue(std::string_view text) { return ScanNumber(text).value; }

}  // namespace keldora
