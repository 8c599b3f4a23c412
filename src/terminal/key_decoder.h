// From what the terminal's input library hands over to PC key texts. The library (ncurses)
// decodes every key sequence it knows into a named key; everything else reaches the decoder
// as characters, and an escape sequence among them that names no key (an unknown CSI or SS3
// sequence, an OSC, DCS, APC, PM or SOS string, a terminal's reply) is dropped whole, however
// long, so that none of its characters ever acts as a key.
#pragma once

#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace keldora {

class KeyDecoder {
 public:
  // What the decoder is in the middle of, which tells how long to wait for the rest.
  enum class Pending {
    kNothing,
    kEscape,    // an Escape that may start a sequence (the library has waited for it)
    kSequence,  // a CSI or SS3 sequence
    kString,    // an OSC, DCS, APC, PM or SOS string
  };

  // A byte as the terminal sent it, read by the locale's character set: each character it
  // completes goes on as by Character. A byte that is no part of any character costs only
  // itself (and a character it cuts short): the bytes after it decode as ever.
  void Byte(unsigned char byte, std::vector<std::string>& keys);
  // A character as the library read it (Unicode; a byte in a locale that is not UTF-8). The
  // keys it completes are appended to `keys`.
  void Character(char32_t character, std::vector<std::string>& keys);
  // A key the library decoded, by the name it gives it: ncurses' own ("KEY_HOME",
  // "KEY_F(5)") or a terminfo extended name ("kEND5"). It ends any sequence in progress;
  // right after an Escape it is the key with Alt, where the PC has such a key.
  void NamedKey(std::string_view name, std::vector<std::string>& keys);
  // Nothing more came in time: a lone Escape is the Escape key, and a sequence cut short is
  // dropped (ESC O, ESC P and ESC X alone are Alt+O, Alt+P and Alt+X).
  void Pause(std::vector<std::string>& keys);
  Pending Waiting() const;

 private:
  enum class State { kGround, kEscape, kSequence, kString, kStringEscape };
  void Ground(char32_t character, std::vector<std::string>& keys);
  void AfterEscape(char32_t character, std::vector<std::string>& keys);
  void Enter(State state, char32_t introducer = 0);

  State state_ = State::kGround;
  char32_t introducer_ = 0;  // the letter after ESC while nothing has followed it
  std::mbstate_t multibyte_{};  // of the character whose bytes are coming
  bool in_character_ = false;   // some of its bytes have come
};

// The PC key text of a named key (as for NamedKey); "" for a name that is no PC key.
std::string KeyTextForName(std::string_view name);

// A byte sequence that VT100 and xterm-style terminals send for a cursor key, and the name
// of the key it stands for ("KEY_END", "kHOM5", as NamedKey takes them).
struct KeySequence {
  std::string bytes;
  std::string name;
};
// Home, End, PgUp, PgDn, Insert, Delete and the arrows in their CSI and SS3 forms, plain and
// with each modifier; the terminal code registers those its description lacks.
const std::vector<KeySequence>& CursorKeySequences();

}  // namespace keldora
