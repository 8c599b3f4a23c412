// Key decoding as a table: what the terminal's input library hands over, and the PC key texts
// that must come out. The expected scan codes are the PC's, written out here as numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/key_decoder.h"

namespace keldora::testing {
namespace {

std::string Pc(int scan_code) { return std::string(1, '\0') + static_cast<char>(scan_code); }

// One item of input: characters, a key the library decoded by name, or a pause.
struct Input {
  enum Kind { kCharacters, kName, kPause } kind;
  std::u32string characters;
  std::string name;
};
Input Chars(std::u32string characters) { return {Input::kCharacters, std::move(characters), ""}; }
Input Chars(std::string_view ascii) { return Chars(std::u32string(ascii.begin(), ascii.end())); }
Input Name(std::string name) { return {Input::kName, U"", std::move(name)}; }
Input Pause() { return {Input::kPause, U"", ""}; }

std::vector<std::string> Decode(const std::vector<Input>& inputs) {
  KeyDecoder decoder;
  std::vector<std::string> keys;
  for (const Input& input : inputs) {
    if (input.kind == Input::kCharacters)
      for (const char32_t c : input.characters) decoder.Character(c, keys);
    if (input.kind == Input::kName) decoder.NamedKey(input.name, keys);
    if (input.kind == Input::kPause) decoder.Pause(keys);
  }
  return keys;
}

std::string Show(const std::vector<std::string>& keys) {
  std::string shown;
  for (const std::string& key : keys) {
    shown += "[";
    for (const char c : key) shown += std::to_string(static_cast<unsigned char>(c)) + " ";
    shown += "]";
  }
  return shown;
}

struct Case {
  const char* what;
  std::vector<Input> inputs;
  std::vector<std::string> keys;
};

TEST(KeyDecoder, CharactersEscapesAndSequences) {
  const std::string kEsc = "\x1b";
  const Case cases[] = {
      {"a letter", {Chars("a")}, {"a"}},
      {"enter, tab, backspace as DEL", {Chars("\r\t\x7f")}, {"\r", "\t", "\b"}},
      {"a Unicode character becomes its code page 437 code", {Chars(U"\u00e9\u2591")}, {"\x82", "\xb0"}},
      {"a character code page 437 lacks is no key", {Chars(U"\u20ac")}, {}},
      {"Escape alone, after the pause", {Chars(kEsc), Pause()}, {kEsc}},
      {"Escape twice", {Chars(kEsc + kEsc), Pause()}, {kEsc, kEsc}},
      {"Alt+D", {Chars(kEsc + "d")}, {Pc(32)}},
      {"Alt+Shift+Q", {Chars(kEsc + "Q")}, {Pc(16)}},
      {"Alt+M, Alt+L, Alt+5", {Chars(kEsc + "m" + kEsc + "l" + kEsc + "5")}, {Pc(50), Pc(38), Pc(124)}},
      // Escape and any key at once is the key with Alt: the PC's code, or nothing where the PC
      // has none; never Escape and the key.
      {"Alt+Enter, Alt+Tab, Alt+Backspace (as BS and as DEL)",
       {Chars(kEsc + "\r" + kEsc + "\t" + kEsc + "\b" + kEsc + "\x7f")},
       {Pc(28), Pc(165), Pc(14), Pc(14)}},
      {"Alt+/, Alt+?, Alt+comma, Alt+{, Alt+\\, Alt+=, Alt+;",
       {Chars(kEsc + "/" + kEsc + "?" + kEsc + "," + kEsc + "{" + kEsc + "\\" + kEsc + "=" + kEsc + ";")},
       {Pc(53), Pc(53), Pc(51), Pc(26), Pc(43), Pc(131), Pc(39)}},
      {"Alt+Space, Alt+Ctrl+A, Alt+e-acute are nothing",
       {Chars(kEsc + " " + kEsc + "\x01"), Chars(U"\x1b\u00e9"), Chars("d")},
       {"d"}},
      {"Alt+Up and Alt+F12 as Escape and the key", {Chars(kEsc), Name("KEY_UP"), Chars(kEsc), Name("KEY_F(12)")},
       {Pc(152), Pc(140)}},
      {"Alt+Enter and Alt+Backspace as Escape and the named key",
       {Chars(kEsc), Name("KEY_ENTER"), Chars(kEsc), Name("KEY_BACKSPACE")},
       {Pc(28), Pc(14)}},
      {"Escape, then a key with no Alt form, is nothing", {Chars(kEsc), Name("KEY_BTAB"), Chars("d")}, {"d"}},
      // Sequences that are no keys are dropped whole; the key after them acts.
      {"OSC ended by BEL", {Chars(kEsc + "]0;title\a" + "d")}, {"d"}},
      {"OSC ended by ST", {Chars(kEsc + "]2;t;x" + kEsc + "\\" + "t")}, {"t"}},
      {"a long OSC", {Chars(kEsc + "]0;" + std::string(100000, 't') + "\a" + "w")}, {"w"}},
      {"DCS reply", {Chars(kEsc + "P1$r0m" + kEsc + "\\" + "e")}, {"e"}},
      {"APC, PM and SOS strings", {Chars(kEsc + "_ab" + kEsc + "\\" + kEsc + "^x\a" + kEsc + "Xq" + kEsc + "\\")}, {}},
      {"bracketed paste marks", {Chars(kEsc + "[200~" + kEsc + "[201~")}, {}},
      {"device attributes reply", {Chars(kEsc + "[?62;22c")}, {}},
      {"cursor position reply", {Chars(kEsc + "[12;40R")}, {}},
      {"focus in and out", {Chars(kEsc + "[I" + kEsc + "[O")}, {}},
      {"an SGR mouse report that ncurses did not take", {Chars(kEsc + "[<0;10;5M")}, {}},
      {"a modified key the description lacks", {Chars(kEsc + "[1;5H" + kEsc + "[4~")}, {}},
      {"unknown SS3", {Chars(kEsc + "Ox" + kEsc + "O5P")}, {}},
      {"8-bit CSI and OSC", {Chars(U"\u009b31~\u009d0;t\u009c"), Chars("g")}, {"g"}},
      {"a sequence cut short by a pause", {Chars(kEsc + "[1;"), Pause(), Chars("d")}, {"d"}},
      {"a string cut short by a pause", {Chars(kEsc + "]0;ab"), Pause(), Chars("d")}, {"d"}},
      {"a sequence cut short by a control", {Chars(kEsc + "[1\r")}, {"\r"}},
      {"a string cut short by a decoded key", {Chars(kEsc + "]0;"), Name("KEY_DOWN"), Chars("x")}, {Pc(80), "x"}},
      {"ESC O, ESC P, ESC X alone are Alt keys",
       {Chars(kEsc + "O"), Pause(), Chars(kEsc + "P"), Pause(), Chars(kEsc + "x"), Pause()},
       {Pc(24), Pc(25), Pc(45)}},
      {"ESC [ alone is nothing", {Chars(kEsc + "["), Pause()}, {}},
      {"ESC O and a parameter cut short is nothing, not Alt+O", {Chars(kEsc + "O5"), Pause(), Chars("d")}, {"d"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(Decode(c.inputs)), Show(c.keys)) << c.what;
}

TEST(KeyDecoder, NamedKeys) {
  struct Named {
    const char* name;
    std::string key;
  };
  const Named table[] = {
      {"KEY_HOME", Pc(71)},   {"KEY_UP", Pc(72)},    {"KEY_PPAGE", Pc(73)}, {"KEY_LEFT", Pc(75)},
      {"KEY_RIGHT", Pc(77)},  {"KEY_END", Pc(79)},   {"KEY_DOWN", Pc(80)},  {"KEY_NPAGE", Pc(81)},
      {"KEY_IC", Pc(82)},     {"KEY_DC", Pc(83)},    {"KEY_BTAB", Pc(15)},  {"KEY_B2", Pc(76)},
      {"KEY_A1", Pc(71)},     {"KEY_C3", Pc(81)},    {"KEY_FIND", Pc(71)},  {"KEY_SELECT", Pc(79)},
      {"KEY_SHOME", Pc(71)},  {"KEY_SEND", Pc(79)},  {"KEY_SR", Pc(72)},    {"KEY_SF", Pc(80)},
      {"KEY_SLEFT", Pc(75)},  {"KEY_SNEXT", Pc(81)}, {"KEY_F(1)", Pc(59)},  {"KEY_F(10)", Pc(68)},
      {"KEY_F(11)", Pc(133)}, {"KEY_F(12)", Pc(134)}, {"KEY_F(13)", Pc(84)}, {"KEY_F(24)", Pc(136)},
      {"KEY_F(25)", Pc(94)},  {"KEY_F(35)", Pc(137)}, {"KEY_F(37)", Pc(94)}, {"KEY_F(49)", Pc(104)},
      {"KEY_F(58)", Pc(113)}, {"KEY_F(60)", Pc(140)}, {"kHOM5", Pc(119)},    {"kEND5", Pc(117)},
      {"kPRV5", Pc(132)},     {"kNXT5", Pc(118)},    {"kLFT5", Pc(115)},    {"kRIT5", Pc(116)},
      {"kUP5", Pc(141)},      {"kDN5", Pc(145)},     {"kIC5", Pc(146)},     {"kDC5", Pc(147)},
      {"kHOM3", Pc(151)},     {"kUP3", Pc(152)},     {"kPRV3", Pc(153)},    {"kLFT3", Pc(155)},
      {"kRIT3", Pc(157)},     {"kEND3", Pc(159)},    {"kDN3", Pc(160)},     {"kNXT3", Pc(161)},
      {"kIC3", Pc(162)},      {"kDC3", Pc(163)},     {"kHOM6", Pc(119)},    {"kHOM4", Pc(151)},
      {"kEND7", Pc(117)},     {"kHOM2", Pc(71)},     {"kUP", Pc(72)},       {"kDN", Pc(80)},
      {"KEY_BACKSPACE", "\b"}, {"KEY_ENTER", "\r"},
      // Names that are no PC key give nothing.
      {"KEY_MOUSE", ""},      {"KEY_F(0)", ""},      {"KEY_F(61)", ""},     {"kxOUT", ""},
      {"kHOM9", ""},          {"k", ""},             {"", ""},
  };
  for (const Named& row : table) {
    EXPECT_EQ(Show({KeyTextForName(row.name)}), Show({row.key})) << row.name;
    const std::vector<std::string> expected = row.key.empty() ? std::vector<std::string>{} : std::vector{row.key};
    EXPECT_EQ(Show(Decode({Name(row.name)})), Show(expected)) << row.name;
  }
}

// The sequences registered with ncurses, from the bytes a terminal sends to the PC key.
TEST(KeyDecoder, CursorKeySequencesReachTheirKeys) {
  struct Sent {
    const char* bytes;
    int scan_code;
  };
  const Sent table[] = {
      {"\x1b[4~", 79},   {"\x1b[1~", 71},   {"\x1b[7~", 71},   {"\x1b[8~", 79},   {"\x1b[H", 71},
      {"\x1bOH", 71},    {"\x1b[F", 79},    {"\x1bOF", 79},    {"\x1b[5~", 73},   {"\x1b[6~", 81},
      {"\x1b[A", 72},    {"\x1bOA", 72},    {"\x1b[B", 80},    {"\x1bOB", 80},    {"\x1b[C", 77},
      {"\x1bOC", 77},    {"\x1b[D", 75},    {"\x1bOD", 75},    {"\x1b[2~", 82},   {"\x1b[3~", 83},
      {"\x1b[1;5H", 119}, {"\x1b[1;5F", 117}, {"\x1b[5;5~", 132}, {"\x1b[6;5~", 118}, {"\x1b[1;5D", 115},
      {"\x1b[1;5C", 116}, {"\x1b[1;5A", 141}, {"\x1b[1;5B", 145}, {"\x1b[2;5~", 146}, {"\x1b[3;5~", 147},
      {"\x1b[1;3H", 151}, {"\x1b[1;3A", 152}, {"\x1b[5;3~", 153}, {"\x1b[1;3D", 155}, {"\x1b[1;3C", 157},
      {"\x1b[1;3F", 159}, {"\x1b[1;3B", 160}, {"\x1b[6;3~", 161}, {"\x1b[2;3~", 162}, {"\x1b[3;3~", 163},
      {"\x1b[1;2A", 72},  {"\x1b[4;2~", 79},  {"\x1b[1;6H", 119}, {"\x1b[1;4F", 159}, {"\x1b[1;8H", 119},
      {"\x1b[4;5~", 117}, {"\x1b[1;7~", 119}, {"\x1bO5C", 116},   {"\x1bO3A", 152},   {"\x1bO2B", 80},
  };
  const std::vector<KeySequence>& sequences = CursorKeySequences();
  for (const Sent& sent : table) {
    const auto found = std::find_if(sequences.begin(), sequences.end(),
                                    [&sent](const KeySequence& s) { return s.bytes == sent.bytes; });
    ASSERT_NE(found, sequences.end()) << "not registered: " << sent.bytes + 1;
    EXPECT_EQ(Show({KeyTextForName(found->name)}), Show({Pc(sent.scan_code)})) << sent.bytes + 1;
  }
  for (const KeySequence& sequence : sequences)
    EXPECT_FALSE(KeyTextForName(sequence.name).empty()) << sequence.bytes.substr(1) << " " << sequence.name;
}

// Bytes as the terminal sends them, read by the locale's character set: a byte that is no part
// of any character costs only itself (and a character it cuts short), never the rest of the
// burst it came in.
TEST(KeyDecoder, AByteThatIsNoCharacterCostsOnlyItself) {
  const struct {
    const char* what;
    const char* locale;
    std::string bytes;
    std::vector<std::string> keys;
  } cases[] = {
      {"an invalid byte in a burst", "C.UTF-8", "A\xff" "BCD", {"A", "B", "C", "D"}},
      {"a character in two bytes", "C.UTF-8", "\xc3\xa9!", {"\x82", "!"}},
      {"a character cut short", "C.UTF-8", "\xe2\x94" "BC", {"B", "C"}},
      {"a character cut short by an invalid byte", "C.UTF-8", "\xe2\xff" "B", {"B"}},
      {"a stray continuation byte", "C.UTF-8", "\x80\xbf" "B", {"B"}},
      {"an escape sequence after an invalid byte", "C.UTF-8", "\xff\x1b[200~x", {"x"}},
      {"bytes above ASCII where the locale has no such characters", "C", "A\xc3\xa9" "BCD", {"A", "B", "C", "D"}},
  };
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  for (const auto& c : cases) {
    ASSERT_NE(std::setlocale(LC_CTYPE, c.locale), nullptr) << c.locale;
    KeyDecoder decoder;
    std::vector<std::string> keys;
    for (const char byte : c.bytes) decoder.Byte(static_cast<unsigned char>(byte), keys);
    EXPECT_EQ(keys, c.keys) << c.what << ": " << Show(keys);
  }
  std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace
}  // namespace keldora::testing
