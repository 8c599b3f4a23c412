#include "commands/grade_record.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "alloys/comparison.h"
#include "grades/compared_values.h"
#include "grades/minimums.h"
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

// A stress minimum in the units' system: the standard's own value, converted only where it
// gives none in that system.
FieldValue StressOf(float ksi, float mpa, UnitSystem units) {
  if (ksi <= 0 && mpa <= 0) return {};
  return units == UnitSystem::kSi ? RoundedDecimal(MinimumMpa(ksi, mpa), 0) : RoundedDecimal(MinimumPsi(ksi, mpa), 0);
}

FieldValue PositiveOf(float value) { return value > 0 ? ShortestDecimal(value) : FieldValue{}; }

// The EN set beside the main one: the first set of an EN standard that is not the main set.
const MinimumSet* EnMinimums(const Grade& grade) {
  const MinimumSet* main = MainMinimums(grade);
  for (const MinimumSet* set : MinimumsOf(grade))
    if (set != main && set->standard.starts_with("EN ")) return set;
  return nullptr;
}

void AddMinimums(OutputRecord& record, const Grade& grade, UnitSystem units) {
  const std::string stress = units == UnitSystem::kSi ? "_mpa" : "_psi";
  const MinimumSet* main = MainMinimums(grade);
  record.push_back({"minimum_standard", main ? TextOf(main->standard) : FieldValue{}});
  record.push_back({"minimum_condition", main ? TextOf(main->condition) : FieldValue{}});
  AddProperties(record, MinimumCompared(), grade, units);
  record.push_back({"tensile_strength_max" + stress,
                    main ? StressOf(0, main->tensile_max_mpa, units) : FieldValue{}});
  const MinimumSet* en = EnMinimums(grade);
  record.push_back({"en_minimum_standard", en ? TextOf(en->standard) : FieldValue{}});
  record.push_back({"en_minimum_condition", en ? TextOf(en->condition) : FieldValue{}});
  record.push_back({"en_tensile_strength_min" + stress, en ? StressOf(en->tensile_ksi, en->tensile_mpa, units) : FieldValue{}});
  record.push_back({"en_tensile_strength_max" + stress, en ? StressOf(0, en->tensile_max_mpa, units) : FieldValue{}});
  record.push_back({"en_yield_strength_min" + stress, en ? StressOf(en->yield_ksi, en->yield_mpa, units) : FieldValue{}});
  record.push_back({"en_elongation_min_pct", en ? PositiveOf(en->elongation) : FieldValue{}});
}

// The composition limits that are not the maximum their key names: "sulfur_max_pct is a
// minimum".
FieldValue CompositionNotes(const Grade& grade) {
  std::string notes;
  for (const ComparedProperty& property : CompositionCompared()) {
    const std::string_view note = LimitNote(property, grade);
    if (note.empty()) continue;
    notes += (notes.empty() ? "" : "; ") + KeyOf(property, UnitSystem::kUs) +
             (note == "min" ? " is a minimum" : " is a typical value");
  }
  return notes.empty() ? FieldValue{} : FieldValue{notes};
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
  record.push_back({"condition", TextOf(ConditionOf(grade))});
  record.push_back({"source", TextOf(SourceOf(grade))});
  AddProperties(record, MechanicalCompared(), grade, units);
  AddMinimums(record, grade, units);
  AddProperties(record, PhysicalCompared(), grade, units);
  AddProperties(record, CompositionCompared(), grade, units);
  record.push_back({"composition_notes", CompositionNotes(grade)});
  record.push_back({"thermal_conductivity_note",
                    ConductivityIsAt20C(grade) ? FieldValue{units == UnitSystem::kSi ? "at 20 C (EN 10088-1)"
                                                                                     : "at 68 F (EN 10088-1)"}
                                               : FieldValue{}});
  record.push_back({"other_elements", TextOf(alloy.OtherElements)});
  // Cr, Mo and N have at most three decimals and 3.3 one: more would only show the single's error.
  record.push_back({"pren", RoundedDecimal(PittingResistance(grade), 4)});
  record.push_back({"filler_metal", TextOf(alloy.FillerMetal)});
  record.push_back({"typical_application", TextOf(alloy.TypicalApplication)});
  return record;
}

std::vector<OutputRecord> ComparedRecords(std::span<const Grade* const> grades, UnitSystem units) {
  std::vector<std::string> best(grades.size());
  for (const auto properties : {MechanicalCompared(), PhysicalCompared(), CompositionCompared()})
    for (const ComparedProperty& property : properties) {
      const std::vector<bool> marks = BestOf(property, grades, units);
      for (std::size_t i = 0; i < marks.size() && i < best.size(); ++i)
        if (marks[i]) best[i] += (best[i].empty() ? "" : " ") + KeyOf(property, units);
    }
  std::vector<OutputRecord> records;
  for (std::size_t i = 0; i < grades.size(); ++i) {
    records.push_back(GradeRecord(*grades[i], units));
    records.back().push_back({"best", best[i].empty() ? FieldValue{} : FieldValue{best[i]}});
  }
  return records;
}

}  // namespace keldora
