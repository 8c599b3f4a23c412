#include "terminal/key_decoder.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "base/ascii_case.h"
#include "base/cp437.h"
#include "console/keyboard.h"

namespace keldora {
namespace {

struct NamedScanCode {
  std::string_view name;
  unsigned char scan_code;
};

const NamedScanCode kNamedKeys[] = {
    {"KEY_HOME", kScanHome},        {"KEY_UP", kScanUp},         {"KEY_PPAGE", kScanPageUp},
    {"KEY_LEFT", kScanLeft},        {"KEY_RIGHT", kScanRight},   {"KEY_END", kScanEnd},
    {"KEY_DOWN", kScanDown},        {"KEY_NPAGE", kScanPageDown}, {"KEY_IC", kScanInsert},
    {"KEY_DC", kScanDelete},        {"KEY_BTAB", kScanShiftTab},
    // The keypad's corners and centre, and the names VT220 keyboards give Home and End.
    {"KEY_A1", kScanHome},          {"KEY_A3", kScanPageUp},     {"KEY_B2", kScanCentre},
    {"KEY_C1", kScanEnd},           {"KEY_C3", kScanPageDown},   {"KEY_FIND", kScanHome},
    {"KEY_SELECT", kScanEnd},
    // Shift and a cursor key give the key's own code on a PC.
    {"KEY_SHOME", kScanHome},       {"KEY_SEND", kScanEnd},      {"KEY_SPREVIOUS", kScanPageUp},
    {"KEY_SNEXT", kScanPageDown},   {"KEY_SLEFT", kScanLeft},    {"KEY_SRIGHT", kScanRight},
    {"KEY_SR", kScanUp},            {"KEY_SF", kScanDown},       {"KEY_SIC", kScanInsert},
    {"KEY_SDC", kScanDelete},
};

struct NamedCharacter {
  std::string_view name;
  char character;
};
const NamedCharacter kNamedCharacters[] = {{"KEY_BACKSPACE", kBackspace}, {"KEY_ENTER", kEnter}};

// Cursor keys with modifiers: terminfo names them "k" + base + the xterm modifier digit
// (2 Shift, 3 Alt, 4 Alt+Shift, 5 Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt, 8 all three). A PC has
// codes for Alt and for Ctrl; Ctrl wins over Alt, and Shift adds nothing.
struct ModifiedKey {
  std::string_view base;
  std::string_view plain_name;  // the unmodified key's name
  unsigned char plain, alt, ctrl;
};
const ModifiedKey kModifiedKeys[] = {
    {"HOM", "KEY_HOME", kScanHome, kScanAltHome, kScanCtrlHome},
    {"END", "KEY_END", kScanEnd, kScanAltEnd, kScanCtrlEnd},
    {"PRV", "KEY_PPAGE", kScanPageUp, kScanAltPageUp, kScanCtrlPageUp},
    {"NXT", "KEY_NPAGE", kScanPageDown, kScanAltPageDown, kScanCtrlPageDown},
    {"LFT", "KEY_LEFT", kScanLeft, kScanAltLeft, kScanCtrlLeft},
    {"RIT", "KEY_RIGHT", kScanRight, kScanAltRight, kScanCtrlRight},
    {"UP", "KEY_UP", kScanUp, kScanAltUp, kScanCtrlUp},
    {"DN", "KEY_DOWN", kScanDown, kScanAltDown, kScanCtrlDown},
    {"IC", "KEY_IC", kScanInsert, kScanAltInsert, kScanCtrlInsert},
    {"DC", "KEY_DC", kScanDelete, kScanAltDelete, kScanCtrlDelete},
};
constexpr int kAltBit = 2, kCtrlBit = 4;  // of the digit less one; bit 1 is Shift

// Function keys by modifier, as terminfo numbers them: F1-F12 plain, F13-F24 with Shift,
// F25-F36 with Ctrl, F37-F48 with Ctrl+Shift (acting as Ctrl), F49-F60 with Alt.
struct FunctionGroup {
  unsigned char f1;   // F1-F10 are consecutive
  unsigned char f11;  // F12 follows F11
};
const FunctionGroup kFunctionGroups[] = {
    {kScanF1, kScanF11}, {kScanShiftF1, kScanShiftF11}, {kScanCtrlF1, kScanCtrlF11},
    {kScanCtrlF1, kScanCtrlF11}, {kScanAltF1, kScanAltF11},
};

constexpr char32_t kDelete = 127;  // what most terminals send for Backspace

// Alt and a key arrive as Escape and the key's character; a PC gives a scan code, the same
// with Shift. The PC's rows of keys run on through their punctuation: Alt+[ and Alt+] follow
// Alt+P, Alt+Enter follows them; Alt+; ' ` follow Alt+L; Alt+\ comes before Alt+Z and Alt+, . /
// after Alt+M; Alt+- and Alt+= follow Alt+0.
struct AltRow {
  std::string_view keys;
  unsigned char first;
};
const AltRow kAltRows[] = {
    {"qwertyuiop[]\r", kScanAltQ}, {"asdfghjkl;'`", kScanAltA}, {"\\zxcvbnm,./", kScanAltZ - 1},
    {"1234567890-=", kScanAlt1},    {"\b", kScanAltBackspace},  {"\t", kScanAltTab},
};
// Shifted punctuation, and the unshifted key it is on.
constexpr std::string_view kShifted = "{}:\"~|<>?!@#$%^&*()_+";
constexpr std::string_view kUnshifted = "[];'`\\,./1234567890-=";

// The PC scan code of Alt with the character, or -1 where the PC has none (Alt+Space, Alt
// with a control code or with a character beyond ASCII).
int AltScanCode(char32_t character) {
  if (character >= 128) return -1;
  char key = character == kDelete ? kBackspace : AsciiLower(static_cast<char>(character));
  if (const std::size_t shifted = kShifted.find(key); shifted != std::string_view::npos)
    key = kUnshifted[shifted];
  for (const AltRow& row : kAltRows)
    if (const std::size_t at = row.keys.find(key); at != std::string_view::npos)
      return row.first + static_cast<int>(at);
  return -1;
}

int FunctionScanCode(std::string_view name) {
  constexpr std::string_view kPrefix = "KEY_F(";
  if (!name.starts_with(kPrefix) || !name.ends_with(")")) return -1;
  int number = 0;
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size() - 1;
  if (std::from_chars(first, last, number).ptr != last || number < 1 || number > 60) return -1;
  const FunctionGroup& group = kFunctionGroups[(number - 1) / 12];
  const int n = (number - 1) % 12;
  return n < 10 ? group.f1 + n : group.f11 + n - 10;
}

int ModifiedScanCode(std::string_view name) {
  if (!name.starts_with("k") || name.size() < 3) return -1;
  int modifier = 2;  // a name without a digit is the shifted key
  std::string_view base = name.substr(1);
  if (const char digit = base.back(); digit >= '2' && digit <= '8') {
    modifier = digit - '0';
    base.remove_suffix(1);
  }
  for (const ModifiedKey& key : kModifiedKeys) {
    if (key.base != base) continue;
    const int bits = modifier - 1;
    return (bits & kCtrlBit) ? key.ctrl : (bits & kAltBit) ? key.alt : key.plain;
  }
  return -1;
}

std::string Escape() { return std::string(1, kEscape); }

// The PC key text of Alt with a named key, "" for a key that has no Alt form here.
std::string AltFormOf(std::string_view name) {
  for (const NamedCharacter& key : kNamedCharacters) {
    if (key.name != name) continue;
    return ExtendedKey(static_cast<unsigned char>(AltScanCode(static_cast<unsigned char>(key.character))));
  }
  for (const ModifiedKey& key : kModifiedKeys)
    if (key.plain_name == name) return ExtendedKey(key.alt);
  const int scan_code = FunctionScanCode(name);
  if (scan_code >= kScanF1 && scan_code < kScanF1 + 10) return ExtendedKey(static_cast<unsigned char>(kScanAltF1 + scan_code - kScanF1));
  if (scan_code == kScanF11 || scan_code == kScanF11 + 1)
    return ExtendedKey(static_cast<unsigned char>(kScanAltF11 + scan_code - kScanF11));
  return "";
}

// C1 controls that open a sequence, sent by terminals set to 8-bit controls.
constexpr char32_t kC1Csi = 0x9B, kC1Ss3 = 0x8F, kC1St = 0x9C;
constexpr char32_t kC1Strings[] = {0x90, 0x98, 0x9D, 0x9E, 0x9F};  // DCS, SOS, OSC, PM, APC
constexpr char32_t kBell = 7;

bool IsC1String(char32_t character) {
  return std::find(std::begin(kC1Strings), std::end(kC1Strings), character) != std::end(kC1Strings);
}

}  // namespace

std::string KeyTextForName(std::string_view name) {
  for (const NamedCharacter& key : kNamedCharacters)
    if (key.name == name) return std::string(1, key.character);
  for (const NamedScanCode& key : kNamedKeys)
    if (key.name == name) return ExtendedKey(key.scan_code);
  int scan_code = FunctionScanCode(name);
  if (scan_code < 0) scan_code = ModifiedScanCode(name);
  return scan_code < 0 ? "" : ExtendedKey(static_cast<unsigned char>(scan_code));
}

KeyDecoder::Pending KeyDecoder::Waiting() const {
  switch (state_) {
    case State::kGround:
      return Pending::kNothing;
    case State::kEscape:
      return Pending::kEscape;
    case State::kSequence:
      return Pending::kSequence;
    case State::kString:
    case State::kStringEscape:
      return Pending::kString;
  }
  return Pending::kNothing;
}

void KeyDecoder::Enter(State state, char32_t introducer) {
  state_ = state;
  introducer_ = introducer;
}

void KeyDecoder::Ground(char32_t character, std::vector<std::string>& keys) {
  if (character == static_cast<char32_t>(kEscape)) return Enter(State::kEscape);
  if (character == kC1Csi || character == kC1Ss3) return Enter(State::kSequence);
  if (IsC1String(character)) return Enter(State::kString);
  if (character == kDelete) {
    keys.emplace_back(1, kBackspace);
  } else if (character < 32) {
    keys.emplace_back(1, static_cast<char>(character));
  } else if (const int code = UnicodeToCp437(character); code >= 0) {
    keys.emplace_back(1, static_cast<char>(code));
  }  // a character with no code page 437 glyph is no key
}

void KeyDecoder::AfterEscape(char32_t character, std::vector<std::string>& keys) {
  switch (character) {
    case '[':
      return Enter(State::kSequence);
    case 'O':
      return Enter(State::kSequence, character);
    case ']':
    case '^':
    case '_':
      return Enter(State::kString);
    case 'P':
    case 'X':
      return Enter(State::kString, character);
    case kEscape:
      keys.push_back(Escape());
      return;
    default:
      break;
  }
  // Any other key right after the Escape is that key with Alt; where the PC has no such key
  // it is nothing, so that it never acts as Escape and the key.
  Enter(State::kGround);
  if (const int scan_code = AltScanCode(character); scan_code >= 0)
    keys.push_back(ExtendedKey(static_cast<unsigned char>(scan_code)));
}

void KeyDecoder::Byte(unsigned char byte, std::vector<std::string>& keys) {
  const char as_read = static_cast<char>(byte);
  wchar_t character = 0;
  const std::size_t used = std::mbrtowc(&character, &as_read, 1, &multibyte_);
  if (used == static_cast<std::size_t>(-2)) {
    in_character_ = true;
    return;
  }
  if (used == static_cast<std::size_t>(-1)) {
    multibyte_ = {};
    // Only the character it broke into is lost; the byte itself may begin the next.
    if (std::exchange(in_character_, false)) Byte(byte, keys);
    return;
  }
  in_character_ = false;
  Character(static_cast<char32_t>(character), keys);
}

void KeyDecoder::Character(char32_t character, std::vector<std::string>& keys) {
  switch (state_) {
    case State::kGround:
      return Ground(character, keys);
    case State::kEscape:
      return AfterEscape(character, keys);
    case State::kSequence:
      introducer_ = 0;
      if (character >= 0x20 && character <= 0x3F) return;  // parameters and intermediates
      Enter(State::kGround);
      if (character >= 0x40 && character <= 0x7E) return;  // the final byte: dropped whole
      return Ground(character, keys);  // cut short by something that is no part of it
    case State::kString:
      introducer_ = 0;
      if (character == kBell || character == kC1St) Enter(State::kGround);
      if (character == static_cast<char32_t>(kEscape)) state_ = State::kStringEscape;
      return;
    case State::kStringEscape:
      if (character == '\\') return Enter(State::kGround);
      Enter(State::kEscape);  // ESC and anything else opens a new sequence
      return AfterEscape(character, keys);
  }
}

void KeyDecoder::NamedKey(std::string_view name, std::vector<std::string>& keys) {
  const bool after_escape = state_ == State::kEscape;
  Enter(State::kGround);
  // Some terminals send Alt and a key as Escape and the key's own sequence; an Alt form the
  // PC lacks is nothing.
  if (after_escape) {
    if (std::string alt = AltFormOf(name); !alt.empty()) keys.push_back(std::move(alt));
    return;
  }
  if (std::string key = KeyTextForName(name); !key.empty()) keys.push_back(std::move(key));
}

void KeyDecoder::Pause(std::vector<std::string>& keys) {
  if (state_ == State::kEscape) keys.push_back(Escape());
  if (const int alt = introducer_ != 0 ? AltScanCode(introducer_) : -1; alt >= 0)
    keys.push_back(ExtendedKey(static_cast<unsigned char>(alt)));
  Enter(State::kGround);
}

const std::vector<KeySequence>& CursorKeySequences() {
  static const std::vector<KeySequence> sequences = [] {
    // The final letter of "CSI X" / "SS3 X", or the number of "CSI n ~", for each key.
    struct Form {
      std::string_view base;
      char letter;
      std::string_view number;
    };
    const Form forms[] = {
        {"UP", 'A', ""}, {"DN", 'B', ""}, {"RIT", 'C', ""}, {"LFT", 'D', ""}, {"HOM", 'H', ""},
        {"END", 'F', ""}, {"HOM", 0, "1"}, {"HOM", 0, "7"}, {"END", 0, "4"}, {"END", 0, "8"},
        {"PRV", 0, "5"}, {"NXT", 0, "6"}, {"IC", 0, "2"}, {"DC", 0, "3"},
    };
    std::vector<KeySequence> all;
    for (const Form& form : forms) {
      const auto key = std::find_if(std::begin(kModifiedKeys), std::end(kModifiedKeys),
                                    [&form](const ModifiedKey& k) { return k.base == form.base; });
      const std::string plain(key->plain_name);
      if (form.letter != 0) {
        all.push_back({std::string("\x1b[") + form.letter, plain});
        all.push_back({std::string("\x1bO") + form.letter, plain});
      } else {
        all.push_back({"\x1b[" + std::string(form.number) + "~", plain});
      }
      for (char modifier = '2'; modifier <= '8'; ++modifier) {
        const std::string name = "k" + std::string(form.base) + modifier;
        if (form.letter != 0) {
          all.push_back({std::string("\x1b[1;") + modifier + form.letter, name});
          all.push_back({std::string("\x1bO") + modifier + form.letter, name});
        } else {
          all.push_back({"\x1b[" + std::string(form.number) + ";" + modifier + "~", name});
        }
      }
    }
    return all;
  }();
  return sequences;
}

}  // namespace keldora
