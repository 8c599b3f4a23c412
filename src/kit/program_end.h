// The program's planned end, from a menu or the error trap.
#pragma once

namespace keldora {

// Closes the open file and ends the program with the status, 0 for a normal end, by throwing
// ProgramEnd to the program's entry; the screen keeps what it shows.
[[noreturn]] void EndProgram(int status = 0);

}  // namespace keldora
