#pragma once

#include "weights/calculator_description.h"

namespace keldora {

void ShowWeightCalculators();
void CalculateWire();
void CalculateRounds();
void CalculateSheet();
void CalculatePipe();
// The shapes sold by size, kPipeBySchedule to kSheetByGauge.
void CalculateShape(CalculatorKind kind);
float WireGaugeToDiameter(float gauge);
float WireDiameterToGauge(float diameter);

}  // namespace keldora
