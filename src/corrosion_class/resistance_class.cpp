#include "corrosion_class/resistance_class.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace keldora {
namespace {

constexpr std::size_t kWidest = 78;

int ValueOfRow(Factor factor, int row) { return FactorRows(factor)[static_cast<std::size_t>(row)].value; }

std::string Signed(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// The grades of one class, "1.4307 (304L)", filled into lines after the class's name.
void AddClassLines(std::vector<std::string>& lines, int class_number, const OurDesignation& ours) {
  std::string line = "  " + Padded(std::string(ClassName(class_number)), 5);
  bool first = true;
  for (const ClassGrade& grade : ClassGrades()) {
    if (grade.class_number != class_number) continue;
    const std::string name = ours ? ours(grade.en_number) : std::string();
    std::string entry = std::string(grade.en_number) + (name.empty() ? "" : " (" + name + ")");
    if (!first && line.size() + 2 + entry.size() > kWidest) {
      lines.push_back(line + ",");
      line = std::string(7, ' ');
      first = true;
    }
    line += (first ? "" : ", ") + entry;
    first = false;
  }
  lines.push_back(line);
}

}  // namespace

std::optional<int> RowOfValue(Factor factor, int value) {
  const auto rows = FactorRows(factor);
  for (std::size_t row = 0; row < rows.size(); ++row)
    if (rows[row].value == value) return static_cast<int>(row);
  return std::nullopt;
}

ClassAnswer AnswerOfRows(const std::array<int, 3>& rows) {
  ClassAnswer answer;
  answer.rows = rows;
  for (std::size_t k = 0; k < 3; ++k) answer.values[k] = ValueOfRow(kFactors[k], rows[k]);
  if (answer.values[0] == 1) {
    answer.rows[2] = 0;
    answer.values[2] = 0;
  }
  answer.crf = answer.values[0] + answer.values[1] + answer.values[2];
  for (const ClassLimit& limit : ClassLimits())
    if (answer.crf <= limit.highest && answer.crf >= limit.lowest) answer.limit = &limit;
  return answer;
}

int ChlorideRowOfSea(double km, bool baltic) {
  if (km > 10) return 1;
  if (km > 1) return 2;
  if (km > 0.25) return 3;
  return baltic ? 5 : 6;
}

int ChlorideRowOfRoad(double km) {
  if (km > 0.1) return 1;
  if (km > 0.01) return 2;
  return 3;
}

std::optional<int> SulphurDioxideRowOf(double micrograms_per_m3) {
  if (!(micrograms_per_m3 >= 0 && micrograms_per_m3 <= 250)) return std::nullopt;  // NaN too
  if (micrograms_per_m3 < 10) return 0;
  if (micrograms_per_m3 < 90) return 1;
  return 2;
}

std::string_view ClassName(int class_number) {
  for (const ClassLimit& limit : ClassLimits())
    if (limit.number == class_number) return limit.name;
  return {};
}

std::vector<const ClassGrade*> QualifyingGrades(const ClassAnswer& answer) {
  std::vector<const ClassGrade*> grades;
  for (const ClassGrade& grade : ClassGrades())
    if (answer.limit != nullptr && grade.class_number >= answer.limit->number) grades.push_back(&grade);
  return grades;
}

std::vector<std::string> AnswerLines(const ClassAnswer& answer, const OurDesignation& ours) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < 3; ++k) {
    const Factor factor = kFactors[k];
    const FactorRow& row = FactorRows(factor)[static_cast<std::size_t>(answer.rows[k])];
    std::string text(row.text);
    if (factor == Factor::kCleaning && answer.values[0] == 1) text = "Inside: no rain to wash it or to miss it";
    lines.push_back(" " + std::string(FactorName(factor)) + " " + Padded(Signed(answer.values[k]), 5) + text);
  }
  lines.push_back("");
  lines.push_back(" CRF = F1 + F2 + F3 = " + std::to_string(answer.crf) + ": corrosion resistance class " +
                  std::string(answer.limit ? answer.limit->name : "?"));
  lines.push_back("");
  lines.push_back(" Grades of class " + std::string(answer.limit ? answer.limit->name : "?") +
                  (answer.limit && answer.limit->number < 5 ? " and above" : "") + ", by EN number:");
  for (int number = answer.limit ? answer.limit->number : 6; number <= 5; ++number) AddClassLines(lines, number, ours);
  lines.push_back("");
  lines.push_back(" For structural members in air, outdoors or indoors; not for immersion,");
  lines.push_back(" swimming pools or process plant (the document CRCLASS.TXT explains).");
  return lines;
}

}  // namespace keldora
