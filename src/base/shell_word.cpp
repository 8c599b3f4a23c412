#include "base/shell_word.h"

#include <algorithm>
#include <cstdio>

namespace keldora {
namespace {

constexpr std::string_view kPlainMarks = "_@%+=./-";

bool Plain(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         byte >= 0x80 || kPlainMarks.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool Control(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// A control character outside the quotes, in the form that spells it.
std::string Escaped(unsigned char byte) {
  switch (byte) {
    case '\n': return "$'\\n'";
    case '\t': return "$'\\t'";
    case '\r': return "$'\\r'";
    default: break;
  }
  char octal[8];
  std::snprintf(octal, sizeof octal, "$'\\%03o'", byte);
  return octal;
}

}  // namespace

std::string ShellWord(std::string_view text) {
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return Plain(static_cast<unsigned char>(c)); }))
    return std::string(text);
  std::string word;
  bool quoted = false;  // inside single quotes
  const auto quote = [&word, &quoted](bool inside) {
    if (quoted != inside) word += '\'';
    quoted = inside;
  };
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\'' || Control(byte)) {
      quote(false);
      word += c == '\'' ? "\\'" : Escaped(byte);
    } else {
      quote(true);
      word += c;
    }
  }
  quote(false);
  return word.empty() ? "''" : word;
}

}  // namespace keldora
