#include "picture/picture.h"

#include <optional>

#include "picture/fields.h"

namespace keldora {
namespace {

// A value of the other kind than its field gets the field's empty content: a number in a
// text field shows as blanks, a text in a numeric field as 0.
std::string FormatField(const PictureField& field, const PictureValue& value) {
  if (field.is_text) return FormatTextField(field.length, value.Text());
  return FormatNumericField(field.numeric, value.Number());
}

std::string_view LiteralsBetween(std::string_view picture, std::size_t from, const std::optional<PictureField>& next) {
  return picture.substr(from, (next ? next->start : picture.size()) - from);
}

}  // namespace

const std::string& PictureValue::Text() const {
  static const std::string kNoText;
  return IsNumber() ? kNoText : std::get<std::string>(value_);
}

std::string FormatWithPicture(std::string_view picture, const std::vector<PictureValue>& values) {
  // Without a field the values have nowhere to go, and reusing the picture would not end.
  if (!NextField(picture, 0)) return std::string(picture);
  std::string out;
  std::size_t position = 0;
  for (const PictureValue& value : values) {
    std::optional<PictureField> field = NextField(picture, position);
    if (!field) {
      out += picture.substr(position);
      position = 0;
      field = NextField(picture, 0);
    }
    out += LiteralsBetween(picture, position, field);
    out += FormatField(*field, value);
    position = field->start + field->length;
  }
  out += LiteralsBetween(picture, position, NextField(picture, position));
  return out;
}

}  // namespace keldora
