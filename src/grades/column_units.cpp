#include "grades/column_units.h"

#include <algorithm>
#include <iterator>

namespace keldora {
namespace {

struct ColumnQuantity {
  float AlloyRow::*column;
  Quantity quantity;
};

const ColumnQuantity kColumns[] = {
    {&AlloyRow::TensileStrength, Quantity::kStress},
    {&AlloyRow::YieldStrength, Quantity::kStress},
    {&AlloyRow::EnduranceLimit, Quantity::kStress},
    {&AlloyRow::Elongation, Quantity::kPercent},
    {&AlloyRow::ReductionOfArea, Quantity::kPercent},
    {&AlloyRow::BrinellHardness, Quantity::kHardness},
    {&AlloyRow::ImpactStrength, Quantity::kImpactEnergy},
    {&AlloyRow::Density, Quantity::kDensity},
    {&AlloyRow::ElectricalResistivity, Quantity::kResistivity},
    {&AlloyRow::ServiceTemperature, Quantity::kTemperature},
    {&AlloyRow::ElasticModulus, Quantity::kModulus},
    {&AlloyRow::ExpansionCoef200, Quantity::kExpansion},
    {&AlloyRow::ExpansionCoef1000, Quantity::kExpansion},
    {&AlloyRow::SpecificHeat, Quantity::kSpecificHeat},
    {&AlloyRow::ThermalConductivity200, Quantity::kConductivity},
    {&AlloyRow::ThermalConductivity500, Quantity::kConductivity},
    {&AlloyRow::Nickel, Quantity::kComposition},
    {&AlloyRow::Chromium, Quantity::kComposition},
    {&AlloyRow::Molybdenum, Quantity::kComposition},
    {&AlloyRow::Carbon, Quantity::kComposition},
    {&AlloyRow::Manganese, Quantity::kComposition},
    {&AlloyRow::Phosphorus, Quantity::kComposition},
    {&AlloyRow::Sulfur, Quantity::kComposition},
    {&AlloyRow::Silicon, Quantity::kComposition},
};

}  // namespace

std::optional<Quantity> QuantityOfColumn(float AlloyRow::*column) {
  const auto found = std::find_if(std::begin(kColumns), std::end(kColumns),
                                  [column](const ColumnQuantity& entry) { return entry.column == column; });
  if (found == std::end(kColumns)) return std::nullopt;
  return found->quantity;
}

std::optional<SiValue> ColumnInSi(const AlloyRow& alloy, float AlloyRow::*column) {
  const std::optional<Quantity> quantity = QuantityOfColumn(column);
  if (!quantity) return std::nullopt;
  return ToSi(*quantity, alloy.*column);
}

}  // namespace keldora
