// The one UTF-8 decoder: what the settings, the designations, the alloy tables and the lines
// on standard error all read their UTF-8 with, so that none takes what another refuses.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace keldora {

struct Utf8Character {
  char32_t value;
  std::size_t length;  // its bytes, 1 to 4
};

// The well-formed character that starts the text: none at an empty text, a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate (U+D800 to U+DFFF)
// or a value above U+10FFFF.
std::optional<Utf8Character> DecodeUtf8(std::string_view text);

}  // namespace keldora
