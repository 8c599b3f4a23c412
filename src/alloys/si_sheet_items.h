// The property lines of the sheet in SI units, on the screen and on paper alike: the column,
// its picture with the SI unit, and whether the line also gives degrees Fahrenheit.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "grades/alloy_table.h"

namespace keldora {

struct SiItem {
  float AlloyRow::*value;
  std::string_view picture;  // takes the SI value as a data sheet rounds it
  bool with_fahrenheit = false;  // a temperature in degrees C, then in degrees F
};

std::span<const SiItem> SiMechanicalProperties();
std::span<const SiItem> SiPhysicalProperties();

// A value of 0 means no good source, and leaves its line out; so does anything below it.
bool SiItemShown(const SiItem& item, const AlloyRow& alloy);
// The value in SI through the item's picture.
std::string SiItemText(const SiItem& item, const AlloyRow& alloy);

}  // namespace keldora
