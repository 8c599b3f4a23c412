// The numbers every weight on the weight screens is computed from, all single precision.
#pragma once

namespace keldora {

// Exactly this value, not a closer one: the printed tables were worked out with it.
inline constexpr float kPi = 3.14159f;
// The US screens' kilograms per pound, as their tables were worked out; the SI screens use the
// exact factor of units/quantities.h.
inline constexpr float kUsKilogramsPerPound = 0.4536f;
inline constexpr float kSquareInchesPerSquareFoot = 144.0f;
inline constexpr float kInchesPerFoot = 12.0f;
// A circle's area is pi times the diameter squared over this.
inline constexpr float kCircleAreaDivisor = 4.0f;
inline constexpr float kUsMillimetresPerInch = 25.4f;

}  // namespace keldora
