#pragma once

#include <string_view>
#include <vector>

namespace keldora {

// Every file the program reads from its data folder, as the menus spell them: the alloy file,
// the modern grades' file, the designations table, the introduction pages, the main menu's documents, the sub-menus' documents, the guide's
// pages and documents, and the high-temperature document.
std::vector<std::string_view> ProgramFiles();

}  // namespace keldora
