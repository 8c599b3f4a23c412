#include "units/quantities.h"
#include "weights/calculator_description.h"
#include "weights/weight_constants.h"

namespace keldora {

PieceWeights WeighPiece(const CalculatorDescription& calculator, const Piece& piece, float density) {
  const float weight = calculator.weight(piece, density);
  if (calculator.units == UnitSystem::kSi) return {weight, static_cast<float>(weight / kKilogramsPerPound)};
  const float other = calculator.exact_factors ? static_cast<float>(weight * kKilogramsPerPound)
                                               : kUsKilogramsPerPound * weight;
  return {weight, other};
}

}  // namespace keldora
