// Paths and commands in the lines the program writes on standard error, written so that they
// can be read back: as one word of the shell.
#pragma once

#include <string>
#include <string_view>

namespace keldora {

// The text as it is when no shell gives any of its characters a meaning (letters, digits,
// "_@%+=./-" and UTF-8 characters other than controls); otherwise in single quotes, a quote in
// it as '\'' and a control character, or a byte of a broken UTF-8 sequence, as $'\n' or
// $'\ooo', as bash and the GNU tools write them. The word holds nothing a terminal acts on.
std::string ShellWord(std::string_view text);

}  // namespace keldora
