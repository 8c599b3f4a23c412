#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keldora {

// Acts on a main-menu key: the letter's action, "Q" ends the program, and any other key
// sounds the rising cue.
void ActOnLetter(const std::string& key);

// The introduction pages of "A", in the order they are shown.
std::vector<std::string_view> IntroductionFiles();

}  // namespace keldora
