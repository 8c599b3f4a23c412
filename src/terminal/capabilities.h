// String capabilities of the terminal's description, for the code that writes to the terminal
// outside curses' screen updates.
#pragma once

#include <string>

namespace keldora {

// Whether the terminal's description has the string capability (a key's or an output's).
bool HasCapability(const char* name);
// The capability as the terminal is to receive it: its numbers put in (cup, setaf, setab, XM)
// and its padding ("$<2>") turned by curses' tputs into the delay the terminal asks for, so the
// bytes can be written later all at once. "" when the terminal has none.
std::string Capability(const char* name);
std::string Capability(const char* name, int parameter);
std::string Capability(const char* name, int first, int second);

}  // namespace keldora
