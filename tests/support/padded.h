// A screen row or record field as expected in a test: the text cut or filled with blanks.
#pragma once

#include <cstddef>
#include <string>

namespace keldora::testing {

inline std::string Padded(std::string text, std::size_t width = 80) {
  text.resize(width, ' ');
  return text;
}

}  // namespace keldora::testing
