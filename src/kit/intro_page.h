#pragma once

#include <string_view>

namespace keldora {

// Shows up to the first 24 lines of a text file on a cleared screen, each line following
// the last without a line end of its own; it does not wait.
void ShowIntroPage(std::string_view file_name);

}  // namespace keldora
