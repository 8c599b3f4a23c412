#include "alloys/comparison.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "grades/compared_values.h"
#include "grades/grade_texts.h"
#include "picture/picture.h"

namespace keldora {
namespace {

using Alloys = std::span<const Grade* const>;

// The lines Others may take: its 30 characters wrap at blanks into cells of kValueWidth.
constexpr std::size_t kMostOthersLines = 4;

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

// The best value is marked only where at least two alloys have one and they differ: a mark on
// every cell, or on the only one, would tell nothing.
void MarkBest(ComparisonLine& line, Best best) {
  if (best == Best::kNone) return;
  std::vector<std::optional<double>> numbers;
  for (const ComparedCell& cell : line.cells) numbers.push_back(ShownNumber(cell));
  std::vector<double> present;
  for (const auto& number : numbers)
    if (number) present.push_back(*number);
  if (present.size() < 2) return;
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
    line.cells.push_back({value ? ValueText(property, *value, units) : "-"});
  }
  MarkBest(line, property.best);
  return line;
}

// Words of at most kValueWidth characters gathered into lines; a longer word is cut.
std::vector<std::string> Wrapped(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    start = text.find_first_not_of(' ', start);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string word = Fitted(text.substr(start, end - start), kValueWidth);
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= static_cast<std::size_t>(kValueWidth))
      lines.back() += " " + word;
    else
      lines.push_back(word);
    start = end;
  }
  return lines;
}

void AddOthers(ComparisonPage& page, Alloys alloys) {
  std::vector<std::vector<std::string>> wrapped;
  std::size_t count = 1;
  for (const Grade* grade : alloys) {
    wrapped.push_back(Wrapped(TrimmedText(AlloyOf(*grade).OtherElements)));
    count = std::max(count, std::min(wrapped.back().size(), kMostOthersLines));
  }
  for (std::size_t n = 0; n < count; ++n) {
    ComparisonLine line{LineKind::kProperty, n == 0 ? "Others" : "", "", {}};
    for (const std::vector<std::string>& lines : wrapped)
      line.cells.push_back({n < lines.size() ? lines[n] : (n == 0 ? "-" : "")});
    page.push_back(line);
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
  for (const Grade* grade : alloys)
    line.cells.push_back({TrimmedText(FormatWithPicture("###.#", {PittingResistance(*grade)}))});
  MarkBest(line, Best::kHighest);
  return line;
}

bool IsNumeric(const ComparisonLine& line, const ComparedCell& cell) {
  return line.kind != LineKind::kProperty || ShownNumber(cell) || cell.text == "-";
}

}  // namespace

std::array<ComparisonPage, kComparisonPages> ComparisonPages(Alloys alloys, UnitSystem units) {
  ComparisonPage properties;
  properties.push_back(Heading("Mechanical Properties", alloys));
  AddNames(properties, alloys);
  AddProperties(properties, MechanicalCompared(), alloys, units);
  properties.push_back(Heading("Physical Properties", alloys));
  AddProperties(properties, PhysicalCompared(), alloys, units);

  ComparisonPage composition;
  composition.push_back(Heading("Chemical Composition", alloys));
  AddNames(composition, alloys);
  AddProperties(composition, CompositionCompared(), alloys, units);
  AddOthers(composition, alloys);
  composition.push_back({});
  composition.push_back(PittingLine(alloys));
  return {properties, composition};
}

int AlloyColumn(int index) { return kFirstAlloyColumn + index * kAlloyColumnWidth; }

std::string LineText(const ComparisonLine& line, bool marks) {
  std::string text(kLineWidth, ' ');
  const auto place = [&text](int column, const std::string& part) {
    text.replace(static_cast<std::size_t>(column - kLineStartColumn), part.size(), part);
  };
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
