#pragma once

namespace keldora {

// The farewell page with the sponsor's and the developer's contacts; it does not wait.
void ShowExitScreen();

}  // namespace keldora
