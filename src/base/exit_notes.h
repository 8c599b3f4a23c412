// Lines for standard error once the terminal is restored: how a failure ended the program,
// where the printouts went. Each is written as "keldora: <line>".
#pragma once

#include <string>
#include <vector>

namespace keldora {

void AddExitNote(std::string line);
// The notes in the order they were added; the list is empty afterwards.
std::vector<std::string> TakeExitNotes();

}  // namespace keldora
