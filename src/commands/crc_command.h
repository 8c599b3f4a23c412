// `keldora crc`: the corrosion resistance class of a structural member's place (EN 1993-1-4
// Annex A), from the factors or from what is known of the place.
#pragma once

#include <optional>
#include <string>

#include "commands/records.h"

namespace keldora {

// What the command line says of the place. Each factor comes from its own option (--f1) or
// from the named ones; for F1 the most onerous of the distances and the tunnel counts.
struct PlaceGiven {
  std::optional<int> f1, f2, f3;
  std::optional<double> sea_km, road_km, so2;
  bool baltic = false, tunnel = false, inside = false;
  std::string washing;  // rain, cleaning or none; empty when not given
};

// Text: the factors, the class and the grades of that class and above, our designations
// beside their EN numbers; CSV: one line a grade; JSON: one object with the grades in it.
// Status 2, naming what is missing or wrong, when a factor cannot be told.
int RunCrc(const PlaceGiven& place, Format format);

}  // namespace keldora
