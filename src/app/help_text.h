#pragma once

#include <string>

namespace keldora {

// What `keldora --help` prints: the program, its keys, its environment, where it finds its
// data, where printouts go and the files it writes.
std::string HelpText();

}  // namespace keldora
