// The weight table in SI units: plate and sheet in kilograms per square metre for common
// metric thicknesses, round bar in kilograms per metre for common metric diameters.
#pragma once

#include <string>
#include <string_view>

namespace keldora {

inline constexpr std::string_view kSiScreenRowPicture =
    "##.# mm       ###.## kg/m\xFD         ### mm       ###.### kg/m";
inline constexpr std::string_view kSiPrintedRowPicture =
    "   ##.## mm       ###.## kg/m\xFD         ### mm       ###.### kg/m";
inline constexpr std::string_view kSiHeading =
    "Thickness     Plate and sheet    Diameter       Round bar";
inline constexpr std::string_view kSiUnitsHeading =
    "              kg per m\xFD                          kg per metre";

// On the screen 0.5 to 50 mm and bars of 5 to 150 mm; on paper more of each.
inline constexpr int kSiShownRows = 18;
inline constexpr int kSiPrintedRows = 36;

struct SiWeightTableRow {
  float thickness;     // mm
  float plate_kilograms;  // per square metre
  float diameter;      // mm
  float bar_kilograms;    // per metre
};

// Row i from 1 of the screen's list or of the printout's; `density` in lb/in3 as the alloy
// table holds it.
SiWeightTableRow SiShownRow(int i, float density);
SiWeightTableRow SiPrintedRow(int i, float density);

std::string SiWeightTableRowText(std::string_view picture, const SiWeightTableRow& row);

// The table of CurrentAlloy on paper.
void PrintSiWeightTable();

}  // namespace keldora
