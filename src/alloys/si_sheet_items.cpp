#include "alloys/si_sheet_items.h"

#include <optional>
#include <variant>
#include <vector>

#include "alloys/sheet_items.h"
#include "grades/column_units.h"
#include "picture/picture.h"

namespace keldora {
namespace {

// Every number ends in the same column of its list, the unit after it. The range of an
// expansion coefficient and the temperature of a conductivity are those of the record's
// columns in degrees C: 32-212 F is 0-100 C, 32-1000 F 0-540 C, 500 F 260 C.
const SiItem kMechanical[] = {
    {&AlloyRow::TensileStrength, "Tensile Strength     #### MPa"},
    {&AlloyRow::YieldStrength, "Yield Strength       #### MPa"},
    {&AlloyRow::Elongation, "Elongation             ## %"},
    {&AlloyRow::ReductionOfArea, "Reduction of Area      ## %"},
    {&AlloyRow::BrinellHardness, "Brinell Hardness      ### HB"},
    {&AlloyRow::ImpactStrength, "Impact Strength       ### J"},
    {&AlloyRow::EnduranceLimit, "Endurance Limit      #### MPa"},
};

const SiItem kPhysical[] = {
    {&AlloyRow::Density, "Density                 #### kg/m3"},
    {&AlloyRow::ElectricalResistivity, "Electrical Res.          ### \xE6\xEA\xFA" "cm"},
    {&AlloyRow::ServiceTemperature, "Service Temp.           #### \xF8" "C   #### \xF8" "F", true},
    {&AlloyRow::ElasticModulus, "Modulus of Elasticity    ### GPa"},
    {&AlloyRow::ExpansionCoef200, "Coef. of Exp. 0-100\xF8" "C   ##.# \xE6" "m/m\xFA\xF8" "C"},
    {&AlloyRow::ExpansionCoef1000, "Coef. of Exp. 0-540\xF8" "C   ##.# \xE6" "m/m\xFA\xF8" "C"},
    {&AlloyRow::SpecificHeat, "Specific Heat            ### J/kg\xFAK"},
    {&AlloyRow::ThermalConductivity200, "Thermal Cond. @ 100\xF8" "C   ##.# W/m\xFAK"},
    {&AlloyRow::ThermalConductivity500, "Thermal Cond. @ 260\xF8" "C   ##.# W/m\xFAK"},
};

}  // namespace

std::span<const SiItem> SiMechanicalProperties() { return kMechanical; }
std::span<const SiItem> SiPhysicalProperties() { return kPhysical; }

bool SiItemShown(const SiItem& item, const AlloyRow& alloy) { return alloy.*item.value > 0; }

std::string SiItemText(const SiItem& item, const AlloyRow& alloy) {
  const float value = alloy.*item.value;
  std::vector<PictureValue> values{static_cast<float>(ColumnInSi(alloy, item.value)->value)};
  if (item.with_fahrenheit) values.emplace_back(Fahrenheit(value));
  return WithConductivityLabel(FormatWithPicture(item.picture, values), item.value, alloy);
}

}  // namespace keldora
