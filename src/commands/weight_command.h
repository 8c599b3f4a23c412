// `keldora weight`: one piece's weight by the calculators' rules.
#pragma once

#include <string>
#include <vector>

#include "commands/records.h"

namespace keldora {

// The shapes and the dimensions each takes, for the help.
inline constexpr const char* kWeightShapes[] = {"plate", "bar", "wire", "pipe"};

// The weight of one piece of the grade: a plate (length, width, thickness), a round bar
// (diameter, length), a wire (gauge, or diameter, and length) or a pipe (outside diameter,
// wall, length). Dimensions carry their units; a wire gauge (AWG) is a number alone.
int RunWeight(const std::string& shape, const std::string& grade, const std::vector<std::string>& dimensions,
              Format format);

}  // namespace keldora
