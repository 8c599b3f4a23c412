// libFuzzer harness for the key decoder. The input is read as what the terminal's input
// library hands over: plain bytes are characters, 0xFC and a byte a byte as the terminal sent
// it (read as UTF-8), 0xFD and two bytes a character above 255, 0xFE a pause, 0xFF and a byte
// a named key. Whatever comes, every key text is well formed and
// a pause leaves nothing pending; an OSC string of any content, ended by BEL, gives no key.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key_decoder.h"

namespace {

using keldora::KeyDecoder;

constexpr std::uint8_t kByte = 0xFC, kWide = 0xFD, kPause = 0xFE, kNamed = 0xFF;

const char* const kExtraNames[] = {"KEY_HOME", "KEY_F(1)", "KEY_F(60)", "KEY_F(61)", "KEY_BACKSPACE",
                                   "KEY_ENTER", "KEY_MOUSE", "kUP", "kDN5", "k", ""};

std::string NameAt(std::uint8_t index) {
  const auto& sequences = keldora::CursorKeySequences();
  if (index < sequences.size()) return sequences[index].name;
  return kExtraNames[(index - sequences.size()) % std::size(kExtraNames)];
}

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckKeys(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    Check(key.size() == 1 || key.size() == 2);
    if (key.size() == 2) Check(key[0] == '\0');
  }
}

void DecodeAnything(const std::uint8_t* data, std::size_t size) {
  KeyDecoder decoder;
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == kPause) {
      decoder.Pause(keys);
      Check(decoder.Waiting() == KeyDecoder::Pending::kNothing);
    } else if (data[i] == kNamed && i + 1 < size) {
      decoder.NamedKey(NameAt(data[++i]), keys);
      Check(decoder.Waiting() == KeyDecoder::Pending::kNothing);
    } else if (data[i] == kByte && i + 1 < size) {
      decoder.Byte(data[++i], keys);
    } else if (data[i] == kWide && i + 2 < size) {
      decoder.Character(static_cast<char32_t>(data[i + 1] << 8 | data[i + 2]), keys);
      i += 2;
    } else {
      decoder.Character(data[i], keys);
    }
  }
  Check(keys.size() <= 2 * size);  // at most an Escape and a key for each item
  CheckKeys(keys);
}

void DropOsc(const std::uint8_t* data, std::size_t size) {
  KeyDecoder decoder;
  std::vector<std::string> keys;
  decoder.Character(0x1B, keys);
  decoder.Character(']', keys);
  for (std::size_t i = 0; i < size; ++i)
    if (data[i] != 0x07 && data[i] != 0x1B && data[i] != 0x9C) decoder.Character(data[i], keys);
  decoder.Character(0x07, keys);
  Check(keys.empty());
  Check(decoder.Waiting() == KeyDecoder::Pending::kNothing);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_CTYPE, "C.UTF-8");  // as the terminal reads bytes in most locales
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodeAnything(data, size);
  DropOsc(data, size);
  return 0;
}
