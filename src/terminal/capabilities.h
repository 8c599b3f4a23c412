// String capabilities of the terminal's description, for the code that writes to the terminal
// outside curses' screen updates.
#pragma once

#include <string>

namespace keldora {

// The capability's string, "" when the terminal has none.
std::string Capability(const char* name);
// The capability with one number put in (setaf, setab, XM), "" when the terminal has none.
std::string Capability(const char* name, int parameter);

}  // namespace keldora
