#pragma once

#include <array>
#include <string>
#include <string_view>

#include "documents/document_viewer.h"

namespace keldora {

// The key below "A" that the menu also takes: it searches the library.
inline constexpr char kSearchKey = '/';

// Acts on a main-menu key: the letter's action, "Q" ends the program, "/" searches the
// library, and any other key sounds the rising cue.
void ActOnLetter(const std::string& key);

// The pages "A" shows one after the other.
inline constexpr std::array<std::string_view, 2> kIntroductionPages = {"Intro2.TXT", "Intro3.TXT"};
// Every document the menu's letters lead to, in the order of the letters and, behind each
// letter, in the order its screen offers them (a document may come more than once).
DocumentList LibraryDocuments();

}  // namespace keldora
