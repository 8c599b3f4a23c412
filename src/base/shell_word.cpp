#include "base/shell_word.h"

#include <cstdio>

#include "base/exit_notes.h"

namespace keldora {
namespace {

constexpr std::string_view kPlainMarks = "_@%+=./-";

bool PlainAscii(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         kPlainMarks.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool ControlAscii(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// A byte outside the quotes, in the form that spells it.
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

// Bytes from 128 on come in runs: a run of well-formed UTF-8 without controls stays as it is;
// any other (a C1 control, a broken sequence) is spelt out byte by byte, so that the line shows
// nothing a terminal acts on and the shell still reads back the same bytes.
std::size_t HighRunLength(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
  return end - at;
}

bool Shown(std::string_view run) { return WithVisibleControls(run) == run; }

}  // namespace

std::string ShellWord(std::string_view text) {
  bool plain = !text.empty();
  for (std::size_t at = 0; plain && at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      plain = PlainAscii(byte);
      ++at;
    } else {
      const std::size_t run = HighRunLength(text, at);
      plain = Shown(text.substr(at, run));
      at += run;
    }
  }
  if (plain) return std::string(text);
  std::string word;
  bool quoted = false;  // inside single quotes
  const auto quote = [&word, &quoted](bool inside) {
    if (quoted != inside) word += '\'';
    quoted = inside;
  };
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x80) {
      const std::size_t run = HighRunLength(text, at);
      const std::string_view bytes = text.substr(at, run);
      if (Shown(bytes)) {
        quote(true);
        word += bytes;
      } else {
        quote(false);
        for (const char c : bytes) word += Escaped(static_cast<unsigned char>(c));
      }
      at += run;
      continue;
    }
    if (byte == '\'' || ControlAscii(byte)) {
      quote(false);
      word += byte == '\'' ? "\\'" : Escaped(byte);
    } else {
      quote(true);
      word += static_cast<char>(byte);
    }
    ++at;
  }
  quote(false);
  return word.empty() ? "''" : word;
}

}  // namespace keldora
