#include "base/excerpt.h"

namespace keldora {

std::string Excerpt(std::string_view text) {
  if (text.size() <= kLongestQuoted) return std::string(text);
  std::size_t kept = kLongestQuoted - 16;
  // Not inside a UTF-8 character: continuation bytes are 10xxxxxx.
  while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
  return std::string(text.substr(0, kept)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace keldora
