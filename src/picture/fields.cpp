#include "picture/fields.h"

namespace keldora {
namespace {

std::size_t CountRun(std::string_view text, std::size_t from, std::string_view members) {
  std::size_t end = from;
  while (end < text.size() && members.find(text[end]) != std::string_view::npos) ++end;
  return end - from;
}

std::optional<PictureField> NumericFieldAt(std::string_view picture, std::size_t start) {
  const bool at_point = picture[start] == '.';
  if (picture[start] != '#' && !(at_point && start + 1 < picture.size() && picture[start + 1] == '#')) return {};
  PictureField field{start, 0, false, {}};
  const std::size_t integer_end = start + (at_point ? 0 : CountRun(picture, start, "#,"));
  const std::string_view integer_part = picture.substr(start, integer_end - start);
  field.numeric.integer_positions = static_cast<int>(integer_part.size());
  field.numeric.grouped = integer_part.find(',') != std::string_view::npos;
  std::size_t end = integer_end;
  if (end < picture.size() && picture[end] == '.') {
    field.numeric.has_point = true;
    field.numeric.decimal_places = static_cast<int>(CountRun(picture, end + 1, "#"));
    end += 1 + static_cast<std::size_t>(field.numeric.decimal_places);
  }
  field.length = end - start;
  return field;
}

std::optional<PictureField> TextFieldAt(std::string_view picture, std::size_t start) {
  if (picture[start] != '\\') return {};
  const std::size_t close = start + 1 + CountRun(picture, start + 1, " ");
  if (close >= picture.size() || picture[close] != '\\') return {};
  return PictureField{start, close - start + 1, true, {}};
}

}  // namespace

std::optional<PictureField> NextField(std::string_view picture, std::size_t from) {
  for (std::size_t at = from; at < picture.size(); ++at) {
    if (auto field = NumericFieldAt(picture, at)) return field;
    if (auto field = TextFieldAt(picture, at)) return field;
  }
  return {};
}

std::string FormatTextField(std::size_t width, std::string_view text) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace keldora
