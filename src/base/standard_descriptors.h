// Standard input, output and error, open whatever the program was started with.
#pragma once

namespace keldora {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no pipe or file
// the program opens later gets one of their numbers (and the terminal's screen, or a line for
// standard error, lands in it). Call it before anything is opened.
void OpenClosedStandardDescriptors();

}  // namespace keldora
