#include "grades/alloy_record_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace keldora {
namespace {

constexpr AlloyField Text(std::string_view name, std::size_t offset, std::size_t width,
                          std::string AlloyRow::*member, bool trim = false) {
  return {name, offset, width, FieldKind::kText, member, nullptr, trim};
}
constexpr AlloyField Int16(std::string_view name, std::size_t offset, float AlloyRow::*member) {
  return {name, offset, 2, FieldKind::kInt16, nullptr, member, false};
}
constexpr AlloyField Single(std::string_view name, std::size_t offset, float AlloyRow::*member) {
  return {name, offset, 4, FieldKind::kSingle, nullptr, member, false};
}

constexpr std::array kLayout = {
    Text("CommonName", 0, 20, &AlloyRow::CommonName),
    Text("AisiType", 20, 6, &AlloyRow::AisiType, true),
    Text("UnsNumber", 26, 9, &AlloyRow::UnsNumber),
    Text("FillerMetal", 35, 6, &AlloyRow::FillerMetal),
    Int16("ReductionOfArea", 41, &AlloyRow::ReductionOfArea),
    Int16("BrinellHardness", 43, &AlloyRow::BrinellHardness),
    Int16("SpareInteger", 45, &AlloyRow::SpareInteger),
    Single("Density", 177, &AlloyRow::Density),
    Single("ServiceTemperature", 181, &AlloyRow::ServiceTemperature),
    Single("TensileStrength", 185, &AlloyRow::TensileStrength),
    Single("YieldStrength", 189, &AlloyRow::YieldStrength),
    Single("Elongation", 193, &AlloyRow::Elongation),
    Single("ElectricalResistivity", 197, &AlloyRow::ElectricalResistivity),
    Single("Nickel", 201, &AlloyRow::Nickel),
    Single("Chromium", 205, &AlloyRow::Chromium),
    Single("Molybdenum", 209, &AlloyRow::Molybdenum),
    Single("Carbon", 213, &AlloyRow::Carbon),
    Single("Manganese", 217, &AlloyRow::Manganese),
    Single("Phosphorus", 221, &AlloyRow::Phosphorus),
    Single("Sulfur", 225, &AlloyRow::Sulfur),
    Single("Silicon", 229, &AlloyRow::Silicon),
    Single("ExpansionCoef200", 233, &AlloyRow::ExpansionCoef200),
    Single("ExpansionCoef1000", 237, &AlloyRow::ExpansionCoef1000),
    Single("ThermalConductivity200", 241, &AlloyRow::ThermalConductivity200),
    Single("ThermalConductivity500", 245, &AlloyRow::ThermalConductivity500),
    Single("ElasticModulus", 249, &AlloyRow::ElasticModulus),
    Single("SpecificHeat", 253, &AlloyRow::SpecificHeat),
    Single("ImpactStrength", 257, &AlloyRow::ImpactStrength),
    Single("EnduranceLimit", 261, &AlloyRow::EnduranceLimit),
    Text("OtherElements", 147, 30, &AlloyRow::OtherElements),
    Text("SpareText1", 47, 30, &AlloyRow::SpareText1),
    Text("TypicalApplication", 77, 30, &AlloyRow::TypicalApplication),
    Text("SpareText2", 107, 30, &AlloyRow::SpareText2),
    Text("SpareCode1", 265, 3, &AlloyRow::SpareCode1),
    Text("SpareCode2", 268, 3, &AlloyRow::SpareCode2),
    Text("SpareCode3", 271, 3, &AlloyRow::SpareCode3),
    Text("SpareCode4", 274, 3, &AlloyRow::SpareCode4),
    Text("SpareCode5", 277, 3, &AlloyRow::SpareCode5),
    Text("SpareCode6", 280, 3, &AlloyRow::SpareCode6),
    Text("SpareCode7", 283, 4, &AlloyRow::SpareCode7),
    Text("SpareCode8", 287, 3, &AlloyRow::SpareCode8),
};

constexpr auto kRecordOrder = [] {
  auto fields = kLayout;
  std::sort(fields.begin(), fields.end(),
            [](const AlloyField& a, const AlloyField& b) { return a.offset < b.offset; });
  return fields;
}();

// The fields follow one another without overlap, leaving only the reserved bytes 137 to 146.
constexpr bool FieldsTileTheRecord() {
  std::size_t next = 0;
  for (const AlloyField& field : kRecordOrder) {
    if (next == 137) next = 147;
    if (field.offset != next) return false;
    next += field.width;
  }
  return next == kAlloyFieldsEnd;
}
static_assert(FieldsTileTheRecord());
static_assert(kAlloyFieldsEnd <= kRecordLength);

std::uint32_t LittleEndian(const Record& record, std::size_t offset, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | record[offset + i];
  return value;
}

}  // namespace

std::span<const AlloyField> AlloyRecordLayout() { return kLayout; }
std::span<const AlloyField> AlloyFieldsInRecordOrder() { return kRecordOrder; }

void CopyFieldToRow(const AlloyField& field, const Record& record, AlloyRow& row) {
  switch (field.kind) {
    case FieldKind::kText: {
      std::string& text = row.*field.text;
      text.assign(reinterpret_cast<const char*>(record.data() + field.offset), field.width);
      if (field.trim_trailing_blanks) text.erase(text.find_last_not_of(' ') + 1);
      break;
    }
    case FieldKind::kInt16: {
      const auto bits = static_cast<std::uint16_t>(LittleEndian(record, field.offset, 2));
      row.*field.number = static_cast<float>(std::bit_cast<std::int16_t>(bits));
      break;
    }
    case FieldKind::kSingle:
      row.*field.number = std::bit_cast<float>(LittleEndian(record, field.offset, 4));
      break;
  }
}

}  // namespace keldora
