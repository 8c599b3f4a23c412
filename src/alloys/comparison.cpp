#include "alloys/comparison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "grades/compared_values.h"
#include "grades/grade_texts.h"
#include "grades/minimums.h"

namespace keldora {
namespace {

using Alloys = std::span<const Grade* const>;

std::string Fitted(std::string_view text, int width) {
  return std::string(text.substr(0, static_cast<std::size_t>(width)));
}

std::string RightAligned(std::string_view text, int width) {
  const std::string fitted = Fitted(text, width);
  return std::string(static_cast<std::size_t>(width) - fitted.size(), ' ') + fitted;
}

std::string LeftAligned(std::string_view text, int width) {
  std::string fitted = Fitted(text, width);
  fitted.resize(static_cast<std::size_t>(width), ' ');
  return fitted;
}

ComparisonLine Heading(std::string_view title, Alloys alloys) {
  ComparisonLine line{LineKind::kHeading, std::string(title), "", {}};
  for (const Grade* grade : alloys) line.cells.push_back({DesignationOf(*grade)});
  return line;
}

ComparisonLine NamesLine(std::string_view name, std::string (*designation)(const Grade&), Alloys alloys) {
  ComparisonLine line{LineKind::kNames, std::string(name), "", {}};
  for (const Grade* grade : alloys) {
    const std::string text = designation(*grade);
    line.cells.push_back({text.empty() ? "-" : text});
  }
  return line;
}

// The values as shown, commas aside; none for a cell with no number.
std::optional<double> ShownNumber(const ComparedCell& cell) {
  std::string digits;
  for (const char character : cell.text)
    if (character != ',' && character != ' ') digits += character;
  if (digits.empty()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(digits.c_str(), &end);
  if (end != digits.c_str() + digits.size()) return std::nullopt;
  return number;
}

// The best value is marked only where every alloy has one and they differ: a mark on every
// cell would tell nothing, and one beside a grade without a value would claim what is not known.
void MarkBest(ComparisonLine& line, Best best) {
  if (best == Best::kNone) return;
  std::vector<std::optional<double>> numbers;
  for (const ComparedCell& cell : line.cells) numbers.push_back(ShownNumber(cell));
  std::vector<double> present;
  for (const auto& number : numbers)
    if (number) present.push_back(*number);
  if (present.size() < 2 || present.size() < numbers.size()) return;
  const auto [lowest, highest] = std::minmax_element(present.begin(), present.end());
  if (*lowest == *highest) return;
  const double wanted = best == Best::kHighest ? *highest : *lowest;
  for (std::size_t i = 0; i < line.cells.size(); ++i)
    line.cells[i].best = numbers[i] && *numbers[i] == wanted;
}

ComparisonLine PropertyLine(const ComparedProperty& property, Alloys alloys, UnitSystem units) {
  ComparisonLine line{LineKind::kProperty, std::string(NameIn(property, units)),
                      std::string(UnitText(property.quantity, units)), {}};
  for (const Grade* grade : alloys) {
    const std::optional<double> value = ShownValue(property, *grade, units);
    std::string text = value ? ValueText(property, *value, units) : "-";
    if (const std::string_view note = LimitNote(property, *grade); value && !note.empty())
      text += " " + std::string(note);
    line.cells.push_back({text});
  }
  MarkBest(line, property.best);
  return line;
}

bool AnyValue(const ComparedProperty& property, Alloys alloys, UnitSystem units) {
  return std::any_of(alloys.begin(), alloys.end(),
                     [&](const Grade* grade) { return ShownValue(property, *grade, units).has_value(); });
}

ComparisonLine Note(std::string text) { return {LineKind::kNote, std::move(text), "", {}}; }

// What each grade's values are: the condition of its typical values, the standard of its
// minimums.
void AddConditionNotes(ComparisonPage& page, Alloys alloys) {
  for (const Grade* grade : alloys) {
    const MinimumSet* minimums = MainMinimums(*grade);
    const std::string condition = ConditionOf(*grade);
    std::string note = DesignationOf(*grade) + ": typical " + (condition.empty() ? "values" : condition);
    note += minimums == nullptr ? "; no minimums given" : "; minimums " + minimums->standard;
    page.push_back(Note(note));
  }
}

// The conductivity line is named for its column's temperature; a value EN gives at 20 C only is
// said to be that.
void AddConductivityNote(ComparisonPage& page, Alloys alloys, UnitSystem units) {
  std::string grades;
  for (const Grade* grade : alloys)
    if (ConductivityIsAt20C(*grade)) grades += (grades.empty() ? "" : ", ") + DesignationOf(*grade);
  if (grades.empty()) return;
  const bool si = units == UnitSystem::kSi;
  page.push_back(Note(std::string(si ? "Conductivity 100\xF8" "C" : "Conductivity 200\xF8" "F") + " of " + grades +
                      (si ? ": the 20\xF8" "C value" : ": the 68\xF8" "F value") + " (EN 10088-1)"));
}

// Each grade's other elements on a line of their own, whole: a cell is too narrow for a term
// such as "Ti 0.20+4(C+N)-1.10", and a term cut at a cell's end reads as another value.
void AddOthers(ComparisonPage& page, Alloys alloys) {
  bool first = true;
  for (const Grade* grade : alloys) {
    const std::string others = TrimmedText(AlloyOf(*grade).OtherElements);
    ComparisonLine line = Note((first ? "Others" : "") + std::string(kUnitColumn - kNameColumn - (first ? 6 : 0), ' ') +
                               DesignationOf(*grade) + ": " + (others.empty() ? "-" : others));
    page.push_back(line);
    first = false;
  }
}

void AddProperties(ComparisonPage& page, std::span<const ComparedProperty> properties, Alloys alloys,
                   UnitSystem units) {
  for (const ComparedProperty& property : properties) page.push_back(PropertyLine(property, alloys, units));
}

std::string EnNumberOf(const Grade& grade) { return grade.designations.en_number; }

void AddNames(ComparisonPage& page, Alloys alloys) {
  page.push_back(NamesLine("UNS number", UnsNumberOf, alloys));
  page.push_back(NamesLine("EN number", EnNumberOf, alloys));
}

ComparisonLine PittingLine(Alloys alloys) {
  ComparisonLine line{LineKind::kProperty, "PREN Cr+3.3Mo+16N", "", {}};
  for (const Grade* grade : alloys) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.1f", ShownPittingResistance(*grade));
    line.cells.push_back({digits});
  }
  MarkBest(line, Best::kHighest);
  return line;
}

// A cell such as "0.150 min" is a number with its note, aligned as numbers are.
std::optional<double> LeadingNumber(const ComparedCell& cell) {
  const std::size_t blank = cell.text.find(' ');
  if (blank == std::string::npos) return ShownNumber(cell);
  return ShownNumber(ComparedCell{cell.text.substr(0, blank)});
}

bool IsNumeric(const ComparisonLine& line, const ComparedCell& cell) {
  return line.kind != LineKind::kProperty || LeadingNumber(cell) || cell.text == "-";
}

}  // namespace

std::array<ComparisonPage, kComparisonPages> ComparisonPages(Alloys alloys, UnitSystem units) {
  ComparisonPage mechanical;
  mechanical.push_back(Heading("Mechanical Properties", alloys));
  AddNames(mechanical, alloys);
  AddProperties(mechanical, MechanicalCompared(), alloys, units);
  mechanical.push_back(Heading("Specified Minimums", alloys));
  for (const ComparedProperty& property : MinimumCompared())
    // The aged grades' hardness minimum has a line only where one of them is compared.
    if (property.key != "brinell_hardness_min" || AnyValue(property, alloys, units))
      mechanical.push_back(PropertyLine(property, alloys, units));
  AddConditionNotes(mechanical, alloys);

  ComparisonPage physical;
  physical.push_back(Heading("Physical Properties", alloys));
  AddNames(physical, alloys);
  AddProperties(physical, PhysicalCompared(), alloys, units);
  AddConductivityNote(physical, alloys, units);

  ComparisonPage composition;
  composition.push_back(Heading("Chemical Composition", alloys));
  AddNames(composition, alloys);
  AddProperties(composition, CompositionCompared(), alloys, units);
  AddOthers(composition, alloys);
  composition.push_back({});
  composition.push_back(PittingLine(alloys));
  composition.push_back(Note("PREN: nominal Cr and Mo, N the middle of its range (0 for a maximum only)"));
  return {mechanical, physical, composition};
}

std::vector<bool> BestOf(const ComparedProperty& property, Alloys alloys, UnitSystem units) {
  const ComparisonLine line = PropertyLine(property, alloys, units);
  std::vector<bool> best;
  for (const ComparedCell& cell : line.cells) best.push_back(cell.best);
  return best;
}

int AlloyColumn(int index) { return kFirstAlloyColumn + index * kAlloyColumnWidth; }

std::string LineText(const ComparisonLine& line, bool marks) {
  std::string text(kLineWidth, ' ');
  const auto place = [&text](int column, const std::string& part) {
    text.replace(static_cast<std::size_t>(column - kLineStartColumn), part.size(), part);
  };
  if (line.kind == LineKind::kNote) {
    place(kNameColumn, Fitted(line.name, kLineWidth - (kNameColumn - kLineStartColumn)));
    return text;
  }
  const bool heading = line.kind == LineKind::kHeading;
  place(kNameColumn, Fitted(line.name, heading ? kFirstAlloyColumn - 1 - kNameColumn : kNameWidth));
  place(kUnitColumn, Fitted(line.unit, kUnitWidth));
  for (std::size_t i = 0; i < line.cells.size() && i < static_cast<std::size_t>(kMostCompared); ++i) {
    const ComparedCell& cell = line.cells[i];
    const int column = AlloyColumn(static_cast<int>(i));
    place(column, IsNumeric(line, cell) ? RightAligned(cell.text, kValueWidth) : LeftAligned(cell.text, kValueWidth));
    if (marks && cell.best) place(column + kValueWidth, "*");
  }
  return text;
}

}  // namespace keldora
