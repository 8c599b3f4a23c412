// The quantity each numeric column of the alloy record holds, for showing it in SI.
#pragma once

#include <optional>

#include "grades/alloy_table.h"
#include "units/quantities.h"

namespace keldora {

// None for a column no screen shows (SpareInteger).
std::optional<Quantity> QuantityOfColumn(float AlloyRow::*column);

// The column's value of an alloy in SI as a data sheet shows it; none as above.
std::optional<SiValue> ColumnInSi(const AlloyRow& alloy, float AlloyRow::*column);

}  // namespace keldora
