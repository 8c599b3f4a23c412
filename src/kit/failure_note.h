#pragma once

#include <string>

namespace keldora {

// The line for standard error when a failure ends the program: what failed and, for a file
// failure, the file and the folder it was looked for in ("ECONOMIC.TXT: file not found in
// /usr/share/keldora").
std::string FailureNote(int number);

}  // namespace keldora
