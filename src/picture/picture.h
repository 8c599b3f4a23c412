// Pictures: templates such as "Tensile Strength  ###,### psi" whose fields take numbers
// and texts; the plain text form of numbers; the numeric value of a text.
// Texts are code page 437 bytes, one byte per character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace keldora {

// A value for a picture field: numbers go to numeric fields, texts to text fields.
class PictureValue {
 public:
  PictureValue(float number) : value_(number) {}
  PictureValue(int number) : value_(static_cast<float>(number)) {}
  PictureValue(const char* text) : value_(std::string(text)) {}
  PictureValue(std::string text) : value_(std::move(text)) {}

  bool IsNumber() const { return std::holds_alternative<float>(value_); }
  float Number() const { return IsNumber() ? std::get<float>(value_) : 0.0f; }
  const std::string& Text() const;

 private:
  std::variant<float, std::string> value_;
};

std::string FormatWithPicture(std::string_view picture, const std::vector<PictureValue>& values);

std::string NumberText(float value);
std::string NumberText(std::int16_t value);

float NumericValue(std::string_view text);

// The number at the start of a text (after leading blanks, tabs and line feeds) and how
// many characters, the skipped ones included, it took; 0 characters when none is there.
struct NumericScan {
  float value = 0;
  std::size_t length = 0;
};
NumericScan ScanNumber(std::string_view text);

// Nearest integer, halves to even; failure 6 (overflow) outside the 16-bit range.
std::int16_t RoundToInteger(float value);

}  // namespace keldora
