#include "base/exit_notes.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "base/utf8.h"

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

bool IsLayout(unsigned char byte) { return byte == '\t' || byte == '\n' || byte == '\r'; }

// Terminals act on C1 controls too: raw bytes 0x80 to 0x9F on 8-bit terminals, U+0080 to
// U+009F (C2 80 to C2 9F) on many UTF-8 ones. With `layout`, tab, line feed and carriage
// return stay as they are.
std::string Visible(std::string_view text, bool layout) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if ((byte < 0x20 || byte == 0x7F) && !(layout && IsLayout(byte))) {
        AppendEscape(shown, byte);
      } else {
        shown += text[at];
      }
      ++at;
      continue;
    }
    const std::optional<Utf8Character> character = DecodeUtf8(text.substr(at));
    const std::size_t length = character ? character->length : 0;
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

std::string WithVisibleControls(std::string_view text) { return Visible(text, false); }

std::string WithVisibleControlsButLayout(std::string_view text) { return Visible(text, true); }

}  // namespace keldora
