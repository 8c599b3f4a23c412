#include <cmath>
#include <cstdint>
#include <limits>

#include "base/failure.h"
#include "picture/picture.h"

namespace keldora {

std::int16_t RoundToInteger(float value) {
  const double number = value;
  const double below = std::floor(number);
  const double fraction = number - below;
  double rounded = fraction > 0.5 ? below + 1 : below;
  if (fraction == 0.5 && std::fmod(below, 2.0) != 0) rounded = below + 1;
  // NaN fails both comparisons, so it is tested apart.
  if (std::isnan(number) || rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    RaiseFailure(kFailOverflow);
    return 0;
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace keldora
