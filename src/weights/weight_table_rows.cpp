#include "weights/weight_table_rows.h"

#include <variant>

#include "picture/picture.h"
#include "weights/weight_constants.h"

namespace keldora {
namespace {

constexpr float kStep = 0.0625f;

}  // namespace

WeightTableRow WeightTableRowAt(int i, float density) {
  const float size = static_cast<float>(i) * kStep;
  const float plate = density * kSquareInchesPerSquareFoot * size;
  const float rod = size * size * density * kInchesPerFoot * kPi / kCircleAreaDivisor;
  return {size, plate, rod};
}

// The kilograms come from the pounds as held, never from the sizes again.
std::string WeightTableRowText(std::string_view picture, const WeightTableRow& row) {
  return FormatWithPicture(picture, {row.size, row.plate_pounds, row.plate_pounds * kUsKilogramsPerPound,
                                     row.size, row.rod_pounds, row.rod_pounds * kUsKilogramsPerPound});
}

}  // namespace keldora
