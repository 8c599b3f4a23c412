#pragma once

#include <string_view>

namespace keldora {

void ShowScalingTemperatures();
void PrintScalingTemperatures();
// Main-menu "G": the table, its printout on "P", then the high-temperature document.
void RunScalingTemperatures();
// The file of the high-temperature document shown after the table.
std::string_view HighTemperatureFile();

}  // namespace keldora
