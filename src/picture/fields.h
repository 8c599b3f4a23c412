// The fields of a picture: where they are, and how a value is written into one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace keldora {

struct NumericField {
  int integer_positions = 0;  // "#" and commas before the point
  int decimal_places = 0;     // "#" after the point
  bool has_point = false;
  bool grouped = false;
};

struct PictureField {
  std::size_t start = 0;
  std::size_t length = 0;
  bool is_text = false;
  NumericField numeric;  // when not a text field; a text field's width is its length
};

// The first field that starts at or after `from`, if any.
std::optional<PictureField> NextField(std::string_view picture, std::size_t from);

std::string FormatNumericField(const NumericField& field, float value);
std::string FormatTextField(std::size_t width, std::string_view text);

}  // namespace keldora
