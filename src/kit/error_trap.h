#pragma once

namespace keldora {

// The program's one failure handler: shows the failure's message and either returns, so
// the program goes on after the failed step, or ends the program.
void ErrorTrap(int number);

}  // namespace keldora
