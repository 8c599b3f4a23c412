// `keldora weight`: one piece's weight, or a cut list's, by the grade's density.
#pragma once

#include <string>

#include "commands/records.h"
#include "commands/weight_pieces.h"

namespace keldora {

// The piece's weight in text, CSV or JSON; a piece the command line gets wrong ends with
// status 2, a grade that is not there with 1.
int RunWeight(const TypedPiece& typed, Format format);

// Every line of a cut list (a CSV file, or standard input for "-"): shape, grade, the
// dimensions, the number of pieces. Each line's weight, then the totals by grade and overall;
// a line that cannot be weighed is named on standard error with its number, the others are
// weighed still, and the status is then 1.
int RunWeightList(const std::string& file, Format format);

}  // namespace keldora
