#pragma once

#include <string>

namespace keldora {

// Acts on a main-menu key: the letter's action, "Q" ends the program, and any other key
// sounds the rising cue.
void ActOnLetter(const std::string& key);

}  // namespace keldora
