#include "base/exit_notes.h"

#include <cstdio>
#include <utility>

namespace keldora {
namespace {

std::vector<std::string> g_notes;

void AppendEscape(std::string& shown, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  if (byte == 0x1B) {
    shown += "\\e";
    return;
  }
  shown += "\\x";
  shown += kHex[byte >> 4];
  shown += kHex[byte & 15];
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character that starts the text, 0 when none does.
std::size_t Utf8Length(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                                  ? 4
                                                                                             : 0;
  if (length == 0 || text.size() < length) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  // No overlong forms, no surrogates, nothing above U+10FFFF.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F))
    return 0;
  for (std::size_t i = 1; i < length; ++i)
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
  return length;
}

// The text with its control characters as escapes; with `layout`, tab, line feed and carriage
// return stay as they are.
std::string Visible(std::string_view text, bool layout) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if ((byte < 0x20 || byte == 0x7F) && !(layout && (byte == '\t' || byte == '\n' || byte == '\r'))) {
        AppendEscape(shown, byte);
      } else {
        shown += text[at];
      }
      ++at;
      continue;
    }
    const std::size_t length = Utf8Length(text.substr(at));
    const bool control = length == 0 ? byte < 0xA0 : byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    const std::size_t taken = length == 0 ? 1 : length;
    for (std::size_t i = 0; i < taken; ++i) {
      if (control) {
        AppendEscape(shown, static_cast<unsigned char>(text[at + i]));
      } else {
        shown += text[at + i];
      }
    }
    at += taken;
  }
  return shown;
}

}  // namespace

void AddExitNote(std::string line) { g_notes.push_back(std::move(line)); }

std::vector<std::string> TakeExitNotes() { return std::exchange(g_notes, {}); }

void WriteErrorLine(std::string_view line) {
  const std::string shown = "keldora: " + WithVisibleControls(line) + "\n";
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fflush(stderr);
}

// Terminals act on C1 controls too: raw bytes 0x80 to 0x9F on 8-bit terminals, U+0080 to
// U+009F (C2 80 to C2 9F) on many UTF-8 ones.
std::string WithVisibleControls(std::string_view text) { return Visible(text, false); }

std::string WithVisibleControlsButLayout(std::string_view text) { return Visible(text, true); }

}  // namespace keldora
