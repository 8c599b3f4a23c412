#pragma once

namespace keldora {

void DrawMainMenu();
// Draws the menu, keeps its clock running while it waits, and acts on each letter until
// "Q", which shows the exit screen and ends the program.
[[noreturn]] void RunMainMenu();

}  // namespace keldora
