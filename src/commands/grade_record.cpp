#include "commands/grade_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "grades/compared_values.h"
#include "grades/grade_texts.h"
#include "base/cp437.h"
#include "grades/families_file.h"

namespace keldora {
namespace {

std::string KeyOf(const ComparedProperty& property, UnitSystem units) {
  const QuantityUnits& unit = UnitsOf(property.quantity);
  return std::string(KeyIn(property, units)) + "_" + std::string(units == UnitSystem::kSi ? unit.si_key : unit.us_key);
}

// A converted value as rounded for showing; one the table holds, as its single says it.
FieldValue NumberOf(const ComparedProperty& property, const Grade& grade, UnitSystem units) {
  const std::optional<double> value = ShownValue(property, grade, units);
  if (!value) return {};
  if (units == UnitSystem::kSi && UnitsOf(property.quantity).factor != 1)
    return RoundedDecimal(*value, UnitsOf(property.quantity).decimals);
  return ShortestDecimal(static_cast<float>(*value));
}

// A text the grade does not have is null, as a number is.
FieldValue TextOf(std::string_view text) {
  const std::string trimmed = TrimmedText(text);
  if (trimmed.empty()) return {};
  return Cp437ToUtf8(trimmed);
}

void AddProperties(OutputRecord& record, std::span<const ComparedProperty> properties, const Grade& grade,
                   UnitSystem units) {
  for (const ComparedProperty& property : properties)
    record.push_back({KeyOf(property, units), NumberOf(property, grade, units)});
}

}  // namespace

OutputRecord GradeListRecord(const Grade& grade) {
  const Designations& names = grade.designations;
  return {
      {"designation", TextOf(DesignationOf(grade))},
      {"uns_number", TextOf(UnsNumberOf(grade))},
      {"en_number", TextOf(names.en_number)},
      {"en_name", TextOf(names.en_name)},
  };
}

OutputRecord GradeRecord(const Grade& grade, UnitSystem units) {
  const AlloyRow& alloy = AlloyOf(grade);
  OutputRecord record = GradeListRecord(grade);
  record.push_back({"common_name", TextOf(alloy.CommonName)});
  record.push_back({"family", TextOf(FamilyOf(grade))});
  AddProperties(record, MechanicalCompared(), grade, units);
  AddProperties(record, PhysicalCompared(), grade, units);
  AddProperties(record, CompositionCompared(), grade, units);
  record.push_back({"other_elements", TextOf(alloy.OtherElements)});
  // Cr, Mo and N have at most three decimals and 3.3 one: more would only show the single's error.
  record.push_back({"pren", RoundedDecimal(PittingResistance(grade), 4)});
  record.push_back({"filler_metal", TextOf(alloy.FillerMetal)});
  record.push_back({"typical_application", TextOf(alloy.TypicalApplication)});
  return record;
}

}  // namespace keldora
