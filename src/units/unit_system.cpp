#include "units/unit_system.h"

#include <cstddef>
#include <string>

#include "base/ascii_case.h"

namespace keldora {

UnitSystem CurrentUnits = UnitSystem::kUs;

std::string_view UnitSystemName(UnitSystem units) { return units == UnitSystem::kSi ? "si" : "us"; }

std::optional<UnitSystem> ParseUnitSystem(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  const std::string folded = AsciiUpper(std::string(text));
  if (folded == "US") return UnitSystem::kUs;
  if (folded == "SI") return UnitSystem::kSi;
  return std::nullopt;
}

UnitSystem OtherUnits(UnitSystem units) {
  return units == UnitSystem::kSi ? UnitSystem::kUs : UnitSystem::kSi;
}

}  // namespace keldora
