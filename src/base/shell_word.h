// Paths and commands in the lines the program writes on standard error, written so that they
// can be read back: as one word of the shell.
#pragma once

#include <string>
#include <string_view>

namespace keldora {

// The text as it is when no shell gives any of its characters a meaning (letters, digits,
// "_@%+=./-" and every byte of a UTF-8 character); otherwise in single quotes, a quote in it as
// '\'' and a control character as $'\n' or $'\ooo', as bash and the GNU tools write them.
std::string ShellWord(std::string_view text);

}  // namespace keldora
