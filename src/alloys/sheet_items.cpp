#include "alloys/sheet_items.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

#include "picture/picture.h"

namespace keldora {
namespace {

constexpr std::string_view kConductivityUnits = " Btu/hr/ft/\xF8" "F";

// On paper the mechanical pictures have three more blanks before the number.
const PropertyItem kMechanicalProperties[] = {
    {&AlloyRow::TensileStrength, kAboveOne, false,
     "Tensile Strength  ###,### psi", "Tensile Strength     ###,### psi"},
    {&AlloyRow::YieldStrength, kAboveOne, false,
     "Yield Strength    ###,### psi", "Yield Strength       ###,### psi"},
    {&AlloyRow::Elongation, kAboveOne, false,
     "Elongation             ## %", "Elongation                ## %"},
    {&AlloyRow::ReductionOfArea, kAboveOne, false,
     "Reduction of Area      ## % ", "Reduction of Area         ## % "},
    {&AlloyRow::BrinellHardness, kAboveOne, false,
     "Brinell Hardness      ###", "Brinell Hardness         ###"},
    {&AlloyRow::ImpactStrength, kAboveOne, false,
     "Impact Strength       ### ft-lb", "Impact Strength          ### ft-lb"},
    {&AlloyRow::EnduranceLimit, kAboveOne, false,
     "Endurance Limits  ###,### psi", "Endurance Limits     ###,### psi"},
};

// The physical pictures are the same on both, except that the printed 500 degree line has one
// blank fewer than the 200 degree line and both printed conductivities carry their units.
const PropertyItem kPhysicalProperties[] = {
    {&AlloyRow::Density, kAboveDensityFloor, false,
     "Density                    .### lb/in3", "Density                    .### lb/in3"},
    {&AlloyRow::ElectricalResistivity, kAboveOne, false,
     "Electrical Res.         ### Ohm-CMF", "Electrical Res.         ### Ohm-CMF"},
    {&AlloyRow::ServiceTemperature, kAboveOne, true,
     "Service Temp.         #,###\xF8" "C    #,###\xF8" "F",
     "Service Temp.         #,###\xF8" "C    #,###\xF8" "F"},
    {&AlloyRow::ElasticModulus, kAboveOne, false,
     "Modulus of Elasticity   ###.# X 10^6 psi", "Modulus of Elasticity   ###.# X 10^6 psi"},
    {&AlloyRow::ExpansionCoef200, kAboveOne, false,
     "Coef. of Exp. 0-200\xF8" "F   ###.# X 10-6", "Coef. of Exp. 0-200\xF8" "F   ###.# X 10-6"},
    {&AlloyRow::ExpansionCoef1000, kAboveOne, false,
     "Coef. of Exp. 0-1000\xF8" "F  ###.# X 10-6", "Coef. of Exp. 0-1000\xF8" "F  ###.# X 10-6"},
    {&AlloyRow::SpecificHeat, kAboveOne, false,
     "Specific Heat           ### BTU/lb/\xF8" "F", "Specific Heat           ### BTU/lb/\xF8" "F"},
    {&AlloyRow::ThermalConductivity200, kAboveOne, false,
     "Thermal Cond. @ 200\xF8" "F    ##.##", "Thermal Cond. @ 200\xF8" "F    ##.##", kConductivityUnits},
    {&AlloyRow::ThermalConductivity500, kAboveOne, false,
     "Thermal Cond. @ 500\xF8" "F    ##.##", "Thermal Cond. @ 500\xF8" "F   ##.##", kConductivityUnits},
};

}  // namespace

std::span<const PropertyItem> MechanicalProperties() { return kMechanicalProperties; }
std::span<const PropertyItem> PhysicalProperties() { return kPhysicalProperties; }

std::vector<SheetItem> OnScreen(std::span<const PropertyItem> items) {
  std::vector<SheetItem> shown;
  for (const PropertyItem& item : items)
    shown.push_back({item.value, item.screen_picture, item.shown_above, item.with_fahrenheit});
  return shown;
}

std::vector<SheetItem> OnPaper(std::span<const PropertyItem> items) {
  std::vector<SheetItem> printed;
  for (const PropertyItem& item : items)
    printed.push_back(
        {item.value, item.paper_picture, item.shown_above, item.with_fahrenheit, item.paper_tail});
  return printed;
}

bool ItemShown(const SheetItem& item, const AlloyRow& alloy) {
  return !item.shown_above || alloy.*item.value > *item.shown_above;
}

std::string ItemText(const SheetItem& item, const AlloyRow& alloy) {
  const float value = alloy.*item.value;
  std::vector<PictureValue> values{value};
  if (item.with_fahrenheit) values.emplace_back(Fahrenheit(value));
  return WithConductivityLabel(FormatWithPicture(item.picture, values) + std::string(item.tail), item.value, alloy);
}

std::string WithConductivityLabel(std::string text, float AlloyRow::*value, const AlloyRow& alloy) {
  if (value != &AlloyRow::ThermalConductivity200 || alloy.SpareInteger != kConductivityAt20C) return text;
  // Of the same length, so that the number stays in its column.
  for (const auto& [column_label, label] : {std::pair<std::string_view, std::string_view>{"@ 200\xF8" "F", "@ 68\xF8" "F "},
                                            {"@ 100\xF8" "C", "@ 20\xF8" "C "}})
    if (const std::size_t at = text.find(column_label); at != std::string::npos) text.replace(at, column_label.size(), label);
  return text;
}

bool ComparesGreater(std::string_view text, std::string_view than) {
  return std::lexicographical_compare(
      than.begin(), than.end(), text.begin(), text.end(), [](char left, char right) {
        return static_cast<unsigned char>(left) < static_cast<unsigned char>(right);
      });
}

}  // namespace keldora
