// The size of the terminal on standard output, for text written there without the screen.
#pragma once

namespace keldora {

// The terminal's columns when standard output is a terminal that reports its size; else 0.
int OutputColumns();

}  // namespace keldora
