#include "commands/grade_commands.h"

#include <array>
#include <cstdio>
#include <memory>
#include <variant>

#include "alloys/alloy_sheet.h"
#include "alloys/comparison.h"
#include "grades/cross_reference.h"
#include "alloys/modern_sheet.h"
#include "grades/grade_texts.h"
#include "base/cp437.h"
#include "commands/command_run.h"
#include "commands/grade_data.h"
#include "commands/grade_record.h"
#include "commands/screen_text.h"
#include "console/screen.h"
#include "units/unit_system.h"
#include "units/units_setting.h"

namespace keldora {
namespace {

// The sheet drawn into the cell model, which no display shows, and read back; then what the
// sheet's minimums key lists, as the text has no key to press.
std::string SheetText(const Grade& grade) {
  ResetConsole();
  SetColors(7, 1);
  DrawGradeSheet(grade);
  std::string text = FramedRowsText(4, 23) + "\n  Specified minimums\n";
  const std::vector<std::string> listing = MinimumsListing(grade);
  // Its first lines name the grade, which the sheet has named already.
  for (std::size_t i = 2; i < listing.size(); ++i)
    text += listing[i].empty() ? "\n" : "  " + ShownText(listing[i]) + "\n";
  return text;
}

std::string Padded(std::string text, std::size_t width) {
  if (text.empty()) text = "-";
  if (text.size() < width) text.resize(width, ' ');
  return text + " ";
}

std::string GradeLine(const Grade& grade) {
  const Designations& names = grade.designations;
  const std::string line = Padded(DesignationOf(grade), 7) + Padded(UnsNumberOf(grade), 7) +
                           Padded(names.en_number, 7) + (names.en_name.empty() ? "-" : names.en_name);
  return Cp437ToUtf8(line) + "\n";
}

std::string WithoutTrailingBlanks(std::string text) {
  const std::size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

// The pages one after the other, as on paper, with the mark after each best value.
std::string ComparisonText(const std::vector<const Grade*>& grades) {
  std::string text;
  for (const ComparisonPage& page : ComparisonPages(grades, CurrentUnits)) {
    for (const ComparisonLine& line : page) text += ShownText(WithoutTrailingBlanks(LineText(line, true))) + "\n";
    text += "\n";
  }
  return text + kBestMarkNote + "\n";
}

// The grade under its AISI type, then one line a name: standard, name, match and note.
// The records put the name second, where no comma of a standard's label comes before it.
std::string CrossReferenceText(const Grade& grade) {
  std::string text = DesignationOf(grade) + "\n";
  for (const GradeName& name : CrossReference(grade))
    text += "  " + Padded(StandardLabel(name.standard), 12) + Padded(name.name, 20) + MatchText(name) + "\n";
  return Cp437ToUtf8(text);
}

std::vector<OutputRecord> CrossReferenceRecords(const std::vector<const Grade*>& grades) {
  std::vector<OutputRecord> records;
  for (const Grade* grade : grades)
    for (const GradeName& name : CrossReference(*grade))
      records.push_back({{"designation", Cp437ToUtf8(DesignationOf(*grade))},
                         {"name", Cp437ToUtf8(name.name)},
                         {"standard", Cp437ToUtf8(StandardLabel(name.standard))},
                         {"match", name.identical ? "identical" : "comparable"},
                         {"note", name.note.empty() ? FieldValue() : FieldValue(Cp437ToUtf8(name.note))}});
  return records;
}

std::vector<OutputRecord> RecordsOf(const std::vector<const Grade*>& grades) {
  std::vector<OutputRecord> records;
  for (const Grade* grade : grades) records.push_back(GradeRecord(*grade, CurrentUnits));
  return records;
}

}  // namespace

void UseCommandUnits(const std::optional<std::string>& units) {
  UnitsSources sources = UnitsSourcesOfThisRun();
  if (units) sources.variable = *units;
  LoadUnitsSetting(sources);
}

int RunGrades(Format format) {
  LoadGradesForCommand();
  const std::vector<const Grade*> grades = ListedGrades();
  if (format == Format::kText) {
    for (const Grade* grade : grades) Out(GradeLine(*grade));
    return kCommandDone;
  }
  std::vector<OutputRecord> records;
  for (const Grade* grade : grades) records.push_back(GradeListRecord(*grade));
  WriteRecords(records, format);
  return kCommandDone;
}

int RunSheet(const std::string& typed, Format format) {
  LoadGradesForCommand();
  const Grade& grade = NamedGrade(typed);
  if (format == Format::kText)
    Out(SheetText(grade));
  else
    WriteRecords({GradeRecord(grade, CurrentUnits)}, format, true);
  return kCommandDone;
}

int RunCompare(const std::vector<std::string>& typed, Format format) {
  LoadGradesForCommand();
  const std::optional<std::vector<const Grade*>> named = NamedGrades(typed);
  if (!named || named->size() < static_cast<std::size_t>(kFewestCompared)) {
    Complain("compare takes " + std::to_string(kFewestCompared) + " to " + std::to_string(kMostCompared) +
             " different grades, not " + (named ? std::to_string(named->size()) : "more"));
    return kWrongCommandLine;
  }
  const std::vector<const Grade*>& grades = *named;
  if (format == Format::kText)
    Out(ComparisonText(grades));
  else
    WriteRecords(ComparedRecords(grades, CurrentUnits), format);
  return kCommandDone;
}

int RunCrossReference(const std::vector<std::string>& typed, bool all, Format format) {
  LoadGradesForCommand();
  if (all == !typed.empty()) {
    Complain(all ? "xref takes --all or grades, not both" : "xref needs a grade, or --all for every grade");
    return kWrongCommandLine;
  }
  const std::vector<const Grade*> grades = all ? ListedGrades() : EachNamedGrade(typed);
  if (format != Format::kText) {
    WriteRecords(CrossReferenceRecords(grades), format);
    return kCommandDone;
  }
  for (std::size_t k = 0; k < grades.size(); ++k) Out((k == 0 ? "" : "\n") + CrossReferenceText(*grades[k]));
  return kCommandDone;
}

int RunExport(Format format) {
  LoadGradesForCommand();
  const std::vector<const Grade*> grades = ListedGrades();
  if (format != Format::kText) {
    WriteRecords(RecordsOf(grades), format);
    return kCommandDone;
  }
  for (const Grade* grade : grades) Out(Cp437ToUtf8("AISI " + DesignationOf(*grade)) + "\n" + SheetText(*grade) + "\n");
  return kCommandDone;
}

}  // namespace keldora
