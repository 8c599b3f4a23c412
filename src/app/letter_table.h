#pragma once

#include <array>
#include <string>
#include <string_view>

namespace keldora {

// Acts on a main-menu key: the letter's action, "Q" ends the program, and any other key
// sounds the rising cue.
void ActOnLetter(const std::string& key);

// The pages "A" shows one after the other.
inline constexpr std::array<std::string_view, 2> kIntroductionPages = {"Intro2.TXT", "Intro3.TXT"};

}  // namespace keldora
