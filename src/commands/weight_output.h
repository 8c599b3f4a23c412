// A weighed piece as text and as a record, for one piece and for a cut list alike.
#pragma once

#include <string>

#include "commands/records.h"
#include "commands/weight_pieces.h"

namespace keldora {

// "95.66 lb (43.39 kg)", the units in use first.
std::string WeightsText(double pounds, double kilograms);
// "AISI 304 pipe 2in x 0.25in x 20ft: 95.66 lb (43.39 kg)" and a line end.
std::string PieceLine(const WeighedPiece& piece);
// designation, shape, the dimensions as given, pieces, weight_lb, weight_kg.
OutputRecord PieceRecord(const WeighedPiece& piece);

}  // namespace keldora
