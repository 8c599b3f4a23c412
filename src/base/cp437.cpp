#include "base/cp437.h"

#include <array>
#include <cstddef>
#include <optional>

#include "base/utf8.h"

namespace keldora {
namespace {

// Glyphs of codes 0-31 (0 shows as a blank) and 127-255.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr std::array<char32_t, 129> kHighGlyphs = {
    0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// ASCII stand-ins for codes 0-31 and 128-255; line-drawing letters for 176-223.
constexpr std::string_view kLowAscii = " ooooooo*oo*****><|!PS_|^v><L-^v";
constexpr std::string_view kAccentedAscii = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--24!<>";
constexpr std::string_view kLineDrawing = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl00000";
constexpr std::string_view kGreekAscii = "aBGpSsutFOOd8fen=+><()/~o..vn2# ";

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
  if (code < 32) return kLowGlyphs[code];
  if (code < 127) return code;
  return kHighGlyphs[code - 127u];
}

int UnicodeToCp437(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<int>(character);
  for (int code = 0; code < 256; ++code)
    if (code >= 1 && Cp437ToUnicode(static_cast<std::uint8_t>(code)) == character) return code;
  return -1;
}

std::string Utf8Encode(char32_t character) {
  std::string bytes;
  if (character < 0x80) {
    bytes += static_cast<char>(character);
  } else if (character < 0x800) {
    bytes += static_cast<char>(0xC0 | (character >> 6));
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    bytes += static_cast<char>(0xE0 | (character >> 12));
    bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  }
  return bytes;
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char byte : text) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code < 128) {
      out += byte;
    } else {
      out += Utf8Encode(Cp437ToUnicode(code));
    }
  }
  return out;
}

std::string Utf8ToCp437(std::string_view utf8, std::string& out) {
  out.clear();
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<Utf8Character> decoded = DecodeUtf8(utf8.substr(at));
    if (!decoded) return "is not UTF-8";
    at += decoded->length;
    const char32_t character = decoded->value;
    if (character < 32 || character == 127) return "holds a control character";
    const int code = UnicodeToCp437(character);
    if (code < 0) return "holds a character code page 437 lacks";
    out += static_cast<char>(code);
  }
  return {};
}

AsciiGlyph Cp437ToAscii(std::uint8_t code) {
  if (code < 32) return {kLowAscii[code], 0};
  if (code < 127) return {static_cast<char>(code), 0};
  if (code == 127) return {'^', 0};
  if (code == 248) return {'o', 'f'};  // the degree sign exists in the line-drawing set
  if (code < 176) return {kAccentedAscii[code - 128u], 0};
  if (code < 224) return {'+', kLineDrawing[code - 176u]};
  return {kGreekAscii[code - 224u], 0};
}

}  // namespace keldora
