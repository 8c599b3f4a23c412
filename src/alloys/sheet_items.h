// The property lines of the alloy sheet and of its printout: the column each shows, when it is
// shown and the picture it goes through.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grades/alloy_table.h"

namespace keldora {

// Show conditions are strict comparisons with single-precision constants, so a value equal
// to the constant is left out.
inline constexpr float kAboveOne = 1.0f;
inline constexpr float kAboveDensityFloor = 0.05f;
inline constexpr float kAboveTrace = 0.01f;
inline constexpr std::optional<float> kAlwaysShown = std::nullopt;

// One line as one medium shows it.
struct SheetItem {
  float AlloyRow::*value;
  std::string_view picture;
  std::optional<float> shown_above;  // empty: always shown
  bool with_fahrenheit = false;      // the value in degrees C, then in degrees F
  std::string_view tail = {};        // plain text after the picture, on the same line
};

// A mechanical or physical property: the same column, condition and place in the list on the
// screen and on paper, each medium with its own picture.
struct PropertyItem {
  float AlloyRow::*value;
  std::optional<float> shown_above;
  bool with_fahrenheit;
  std::string_view screen_picture;
  std::string_view paper_picture;
  std::string_view paper_tail = {};  // the screen shows the units on a line of their own
};

std::span<const PropertyItem> MechanicalProperties();
std::span<const PropertyItem> PhysicalProperties();

std::vector<SheetItem> OnScreen(std::span<const PropertyItem> items);
std::vector<SheetItem> OnPaper(std::span<const PropertyItem> items);

bool ItemShown(const SheetItem& item, const AlloyRow& alloy);
// The item's value(s) through its picture, followed by its tail.
std::string ItemText(const SheetItem& item, const AlloyRow& alloy);

// A row whose ThermalConductivity200 holds the value at 20 C (68 F), as EN 10088-1 gives it,
// says so in its SpareInteger; its label names that temperature instead of the column's.
inline constexpr float kConductivityAt20C = 20;
// The line with its conductivity label mended for such a row; any other line as it is.
std::string WithConductivityLabel(std::string text, float AlloyRow::*value, const AlloyRow& alloy);

// Texts compare by code (unsigned); a text that begins a longer one is the smaller.
bool ComparesGreater(std::string_view text, std::string_view than);

}  // namespace keldora
