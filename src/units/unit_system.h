// The two systems of units values are shown in, and the one in use.
#pragma once

#include <optional>
#include <string_view>

namespace keldora {

enum class UnitSystem { kUs, kSi };

// The units the screens and printouts show values in; US until the setting says otherwise.
// Owned by the units setting (units_setting.h): only it and the units key change it.
extern UnitSystem CurrentUnits;

// "us" or "si", as the environment and the settings file spell them.
std::string_view UnitSystemName(UnitSystem units);
// "us" or "si" in any letter case, blanks around allowed; none for anything else.
std::optional<UnitSystem> ParseUnitSystem(std::string_view text);
UnitSystem OtherUnits(UnitSystem units);

}  // namespace keldora
