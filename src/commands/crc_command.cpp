#include "commands/crc_command.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/ascii_case.h"
#include "base/cp437.h"
#include "commands/command_run.h"
#include "commands/grade_data.h"
#include "corrosion_class/resistance_class.h"
#include "grades/grade_texts.h"
#include "grades/grades.h"

namespace keldora {
namespace {

// A factor's row, or why the command line does not tell it.
struct RowChoice {
  int row = 0;
  std::string refusal;
};

RowChoice Refused(std::string line) { return {0, std::move(line)}; }

std::string ValuesOf(Factor factor) {
  std::string values;
  for (const FactorRow& row : FactorRows(factor))
    if (values.find(" " + std::to_string(row.value) + ",") == std::string::npos)
      values += " " + std::to_string(row.value) + ",";
  return values.substr(1, values.size() - 2);
}

RowChoice RowOfGiven(Factor factor, int value) {
  if (const std::optional<int> row = RowOfValue(factor, value)) return {*row, {}};
  std::string option(FactorName(factor));
  for (char& c : option) c = AsciiLower(c);
  return Refused("--" + option + " is one of " + ValuesOf(factor));
}

RowChoice ChlorideRow(const PlaceGiven& place) {
  const bool named = place.sea_km || place.road_km || place.tunnel || place.inside;
  if (place.f1 && named) return Refused("give --f1 or --inside, --sea, --road, --tunnel, not both");
  if (place.f1) return RowOfGiven(Factor::kChlorides, *place.f1);
  if (place.inside && (place.sea_km || place.road_km || place.tunnel))
    return Refused("--inside is a controlled environment: no --sea, --road or --tunnel with it");
  if (place.inside) return {kInsideRow, {}};
  if (!named) return Refused("F1, the exposure to chlorides: give --f1, --inside, --sea KM, --road KM or --tunnel");
  for (const std::optional<double>& km : {place.sea_km, place.road_km})
    if (km && !(*km >= 0)) return Refused("a distance is 0 km or more");
  int row = 1;  // low risk; the lowest value of those given is the most onerous
  const auto worse = [&](int other) {
    if (FactorRows(Factor::kChlorides)[other].value < FactorRows(Factor::kChlorides)[row].value) row = other;
  };
  if (place.sea_km) worse(ChlorideRowOfSea(*place.sea_km, place.baltic));
  if (place.road_km) worse(ChlorideRowOfRoad(*place.road_km));
  if (place.tunnel) worse(kTunnelRow);
  return {row, {}};
}

RowChoice SulphurDioxideRow(const PlaceGiven& place) {
  if (place.f2 && place.so2) return Refused("give --f2 or --so2, not both");
  if (place.f2) return RowOfGiven(Factor::kSulphurDioxide, *place.f2);
  if (!place.so2) return Refused("F2, the exposure to sulphur dioxide: give --f2 or --so2 (mean \xC2\xB5g/m3)");
  if (const std::optional<int> row = SulphurDioxideRowOf(*place.so2)) return {*row, {}};
  return Refused("--so2 is 0 to 250 \xC2\xB5g/m3, the range the standard covers");
}

RowChoice CleaningRow(const PlaceGiven& place, bool inside) {
  if (place.f3 && !place.washing.empty()) return Refused("give --f3 or --washing, not both");
  if (place.f3) return RowOfGiven(Factor::kCleaning, *place.f3);
  if (place.washing == "rain") return {0, {}};
  if (place.washing == "cleaning") return {1, {}};
  if (place.washing == "none") return {2, {}};
  if (inside) return {0, {}};
  return Refused("F3, the cleaning regime: give --f3 or --washing rain|cleaning|none");
}

std::string OurName(std::string_view en_number) {
  const Grade* grade = GradeWithOwnEnNumber(en_number);
  return grade != nullptr ? DesignationOf(*grade) : std::string();
}

void WriteJson(const ClassAnswer& answer) {
  nlohmann::ordered_json object = {{"f1", answer.values[0]}, {"f2", answer.values[1]}, {"f3", answer.values[2]},
                                   {"crf", answer.crf}, {"class", answer.limit->name}};
  nlohmann::ordered_json grades = nlohmann::ordered_json::array();
  for (const ClassGrade* grade : QualifyingGrades(answer)) {
    const std::string ours = OurName(grade->en_number);
    grades.push_back({{"class", ClassName(grade->class_number)},
                      {"en_number", grade->en_number},
                      {"en_name", grade->en_name},
                      {"designation", ours.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(Cp437ToUtf8(ours))}});
  }
  object["grades"] = grades;
  Out(object.dump(2) + "\n");
}

std::vector<OutputRecord> CsvRecords(const ClassAnswer& answer) {
  std::vector<OutputRecord> records;
  for (const ClassGrade* grade : QualifyingGrades(answer)) {
    const std::string ours = OurName(grade->en_number);
    records.push_back({{"f1", double(answer.values[0])},
                       {"f2", double(answer.values[1])},
                       {"f3", double(answer.values[2])},
                       {"crf", double(answer.crf)},
                       {"class", std::string(answer.limit->name)},
                       {"grade_class", std::string(ClassName(grade->class_number))},
                       {"en_number", std::string(grade->en_number)},
                       {"en_name", std::string(grade->en_name)},
                       {"designation", ours.empty() ? FieldValue() : FieldValue(Cp437ToUtf8(ours))}});
  }
  return records;
}

}  // namespace

int RunCrc(const PlaceGiven& place, Format format) {
  const RowChoice chlorides = ChlorideRow(place);
  const RowChoice sulphur_dioxide = SulphurDioxideRow(place);
  const RowChoice cleaning = CleaningRow(place, chlorides.refusal.empty() && chlorides.row == kInsideRow);
  for (const RowChoice* choice : {&chlorides, &sulphur_dioxide, &cleaning}) {
    if (choice->refusal.empty()) continue;
    Complain("crc: " + choice->refusal + "; try 'keldora crc --help'");
    return kWrongCommandLine;
  }
  const ClassAnswer answer = AnswerOfRows({chlorides.row, sulphur_dioxide.row, cleaning.row});
  LoadGradesForCommand();
  if (format == Format::kJson) {
    WriteJson(answer);
  } else if (format == Format::kCsv) {
    WriteRecords(CsvRecords(answer), format);
  } else {
    for (const std::string& line : AnswerLines(answer, OurName)) Out(Cp437ToUtf8(line) + "\n");
  }
  return kCommandDone;
}

}  // namespace keldora
