#pragma once

#include <string>

namespace keldora {

extern std::string ReleaseText;
extern std::string TodayText;  // the date at start-up, mm-dd-yyyy
extern std::string ProductTitle;

// The whole program: start-up, then the main menu until the user quits. Ends by throwing
// ProgramEnd (after the exit screen, or from the error trap); the caller restores devices.
void RunKeldora();

}  // namespace keldora
