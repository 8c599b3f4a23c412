#pragma once

#include <string>

namespace keldora {

// The weight table of the current alloy on paper, to three inches, with its dated heading.
void PrintWeightTable();

// The words, then today's date in column 70: the heading's third line.
std::string DatedLine(const std::string& words);

}  // namespace keldora
