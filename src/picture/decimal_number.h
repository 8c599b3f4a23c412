// Exact decimal digits of singles and decimal rounding half up in magnitude.
#pragma once

#include <string>

namespace keldora {

// A non-negative decimal number: digits × 10^exponent. The digits carry no leading or
// trailing zeros; zero has no digits.
struct DecimalNumber {
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
  // The power of ten of the leading digit (0 for zero).
  int LeadingPower() const;
  // The digit of weight 10^power, '0' outside the digits.
  char DigitAt(int power) const;
};

// The exact value of a finite single's magnitude; every single has a finite expansion.
DecimalNumber ExactDecimal(float value);

// Keeps the digits of weight 10^place and above; a first dropped digit of 5 or more
// raises the last kept one.
DecimalNumber RoundToPlace(const DecimalNumber& number, int place);
DecimalNumber RoundToSignificant(const DecimalNumber& number, int count);

// The magnitude as numbers are formatted from: the exact value written to 16 significant
// digits.
DecimalNumber StoredDecimal(float value);

}  // namespace keldora
