// Values a message quotes (an argument, an environment variable) kept short, so that a line on
// standard error stays a line whatever was typed.
#pragma once

#include <string>
#include <string_view>

namespace keldora {

// The longest value quoted whole, in bytes.
inline constexpr std::size_t kLongestQuoted = 80;

// The text as it is when it has at most kLongestQuoted bytes; otherwise its start, cut at a
// character's boundary, "..." and its length ("xxxx... (100000 bytes)").
std::string Excerpt(std::string_view text);

}  // namespace keldora
