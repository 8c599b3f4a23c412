// The SI values of the record's quantities, against arithmetic done by hand with the exact
// factors (1 ksi = 6.894757 MPa, 1 ft-lb = 1.355818 J, 1 lb/in3 = 27,679.9 kg/m3, 1 ohm-cmil/ft
// = 0.166243 µΩ·cm, 1 Btu/hr·ft·°F = 1.730735 W/m·K, 1 Btu/lb·°F = 4,186.8 J/kg·K).
#include "units/quantities.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp437.h"

namespace keldora::testing {
namespace {

struct ConversionCase {
  Quantity quantity;
  float us_value;
  const char* si_text;  // UTF-8
};

const ConversionCase kConversions[] = {
    {Quantity::kStress, 75000, "515 MPa"},     // 517.107 to the nearest 5
    {Quantity::kStress, 85000, "585 MPa"},     // 586.054
    {Quantity::kStress, 36250, "250 MPa"},     // 249.935, up to 250
    {Quantity::kStress, 200000, "1380 MPa"},   // 1378.951
    {Quantity::kImpactEnergy, 110, "149 J"},   // 149.140
    {Quantity::kDensity, 0.29f, "8030 kg/m3"},  // 8027.17 to the nearest 10
    {Quantity::kDensity, 0.28f, "7750 kg/m3"},  // 7750.37
    {Quantity::kResistivity, 433, "72 µΩ·cm"},  // 71.983
    {Quantity::kResistivity, 361, "60 µΩ·cm"},  // 60.014
    {Quantity::kModulus, 28, "193 GPa"},        // 193.053
    {Quantity::kModulus, 29, "200 GPa"},        // 199.948
    {Quantity::kExpansion, 9.6f, "17.3 µm/m·°C"},  // 17.28 to a tenth
    {Quantity::kExpansion, 5.8f, "10.4 µm/m·°C"},  // 10.44
    {Quantity::kSpecificHeat, 0.12f, "500 J/kg·K"},  // 502.42 to the nearest 10
    {Quantity::kSpecificHeat, 0.11f, "460 J/kg·K"},  // 460.55
    {Quantity::kConductivity, 9.4f, "16.3 W/m·K"},   // 16.269 to a tenth
    {Quantity::kConductivity, 14.4f, "24.9 W/m·K"},  // 24.923
    {Quantity::kTemperature, 870, "870 °C"},
    {Quantity::kPercent, 40, "40 %"},
    {Quantity::kHardness, 150, "150 HB"},
    {Quantity::kComposition, 0.03f, "0.03 %"},
};

TEST(Quantities, SiTextsAreTheExactFactorsRoundedAsADataSheetRoundsThem) {
  for (const ConversionCase& test : kConversions)
    EXPECT_EQ(Cp437ToUtf8(SiText(test.quantity, test.us_value)), test.si_text)
        << "quantity " << static_cast<int>(test.quantity) << ", US value " << test.us_value;
}

TEST(Quantities, FactorsAreTheExactOnes) {
  const struct {
    Quantity quantity;
    double si_per_unit;
  } kFactors[] = {
      {Quantity::kStress, 0.006894757},      {Quantity::kImpactEnergy, 1.355818},
      {Quantity::kDensity, 27679.904710203125}, {Quantity::kResistivity, 0.166243},
      {Quantity::kModulus, 6.894757},        {Quantity::kExpansion, 1.8},
      {Quantity::kSpecificHeat, 4186.8},     {Quantity::kConductivity, 1.730735},
      {Quantity::kTemperature, 1},           {Quantity::kComposition, 1},
  };
  for (const auto& factor : kFactors)
    EXPECT_DOUBLE_EQ(ExactSi(factor.quantity, 1), factor.si_per_unit) << static_cast<int>(factor.quantity);
}

TEST(Quantities, HalvesRoundAwayFromZeroAndAStepOfZeroLeavesTheValue) {
  EXPECT_DOUBLE_EQ(RoundToStep(512.5, 5), 515);
  EXPECT_DOUBLE_EQ(RoundToStep(512.4, 5), 510);
  EXPECT_DOUBLE_EQ(RoundToStep(16.25, 0.1), 16.3);
  EXPECT_DOUBLE_EQ(RoundToStep(0.0301, 0), 0.0301);
  const SiValue tensile = ToSi(Quantity::kStress, 75000);
  EXPECT_DOUBLE_EQ(tensile.value, 515);
  EXPECT_EQ(tensile.decimals, 0);
  EXPECT_EQ(tensile.unit, "MPa");
}

}  // namespace
}  // namespace keldora::testing
