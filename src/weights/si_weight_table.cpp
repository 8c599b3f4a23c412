#include "weights/si_weight_table.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <variant>

#include "alloys/alloy_picker.h"
#include "grades/alloy_table.h"
#include "console/printer.h"
#include "picture/picture.h"
#include "units/quantities.h"
#include "weights/weight_table_printout.h"

namespace keldora {
namespace {

// EN 10029 and EN 10051 plate and sheet thicknesses and EN 10060 bar diameters, mm.
constexpr std::array<float, kSiShownRows> kShownThicknesses = {
    0.5f, 0.8f, 1, 1.5f, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50};
constexpr std::array<float, kSiShownRows> kShownDiameters = {
    5, 6, 8, 10, 12, 16, 20, 25, 30, 35, 40, 50, 60, 70, 80, 100, 120, 150};
constexpr std::array<float, kSiPrintedRows> kPrintedThicknesses = {
    0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1.2f, 1.25f, 1.5f, 1.75f, 2, 2.5f, 3, 3.5f, 4, 5, 6, 7,
    8, 10, 12, 14, 15, 16, 18, 20, 22, 25, 28, 30, 32, 35, 38, 40, 45, 50};
constexpr std::array<float, kSiPrintedRows> kPrintedDiameters = {
    3, 4, 5, 6, 8, 10, 12, 14, 15, 16, 18, 20, 22, 25, 28, 30, 32, 35,
    38, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 110, 120, 130, 150};

constexpr double kMillimetresPerMetre = 1000;

// The weights of the rows' pictures: plate to 0.01 kg/m2, bar to 0.001 kg/m.
constexpr double kPlateSteps = 100;
constexpr double kBarSteps = 1000;

// Rounded in double to the picture's last digit, so that the single the picture rounds again
// is the nearest one to that decimal: rounded in single, 43.9795 would show as 43.979.
float RoundedTo(double value, double steps) { return static_cast<float>(std::round(value * steps) / steps); }

SiWeightTableRow RowOf(float thickness, float diameter, float density) {
  const double kilograms_per_cubic_metre = ExactSi(Quantity::kDensity, density);
  const double bar_radius = diameter / kMillimetresPerMetre / 2;
  return {thickness, RoundedTo(kilograms_per_cubic_metre * thickness / kMillimetresPerMetre, kPlateSteps), diameter,
          RoundedTo(kilograms_per_cubic_metre * std::numbers::pi * bar_radius * bar_radius, kBarSteps)};
}

}  // namespace

SiWeightTableRow SiShownRow(int i, float density) {
  const auto k = static_cast<std::size_t>(i - 1);
  return RowOf(kShownThicknesses.at(k), kShownDiameters.at(k), density);
}

SiWeightTableRow SiPrintedRow(int i, float density) {
  const auto k = static_cast<std::size_t>(i - 1);
  return RowOf(kPrintedThicknesses.at(k), kPrintedDiameters.at(k), density);
}

std::string SiWeightTableRowText(std::string_view picture, const SiWeightTableRow& row) {
  return FormatWithPicture(picture, {row.thickness, row.plate_kilograms, row.diameter, row.bar_kilograms});
}

void PrintSiWeightTable() {
  const AlloyRow& alloy = AlloyAt(*CurrentAlloy);
  const std::string title = "Weight Calculations for Alloy " + alloy.AisiType + " in SI Units";
  const Printout printout(title);
  PrinterLine(std::string(20, ' ') + title);
  PrinterLine();
  PrinterLine(DatedLine("Data from YOVA Diskette"));
  PrinterLine(std::string(79, '~'));
  PrinterLine();
  PrinterLine("   " + std::string(kSiHeading));
  PrinterLine("   " + std::string(kSiUnitsHeading));
  PrinterLine();
  for (int i = 1; i <= kSiPrintedRows; ++i)
    PrinterPictureLine(SiWeightTableRowText(kSiPrintedRowPicture, SiPrintedRow(i, alloy.Density)));
  PrinterFormFeed();
}

}  // namespace keldora
