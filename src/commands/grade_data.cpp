#include "commands/grade_data.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string_view>

#include "alloys/alloy_picker.h"
#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "grades/designations_file.h"
#include "grades/families_file.h"
#include "grades/grade_texts.h"
#include "base/cp437.h"
#include "base/excerpt.h"
#include "base/shell_word.h"
#include "commands/command_run.h"
#include "files/files.h"

namespace keldora {
namespace {

// The command line's UTF-8 in code page 437, as the tables hold texts; a text code page 437
// cannot hold names no grade.
std::string TableText(const std::string& typed) {
  std::string text;
  return Utf8ToCp437(typed, text).empty() ? text : std::string();
}

// Ends the subcommand: the typed name names no grade, or several.
[[noreturn]] void FailUnnamed(const std::string& typed, const std::vector<const Grade*>& candidates) {
  std::string line = "no grade is named '" + Excerpt(typed) + "'";
  if (!candidates.empty()) {
    line = "'" + Excerpt(typed) + "' names several grades:";
    for (const Grade* candidate : candidates) line += " " + Cp437ToUtf8(DesignationOf(*candidate));
  }
  FailCommand(line + " (keldora grades lists them)");
}

}  // namespace

void LoadGradesForCommand() {
  if (FindFile(kAlloyFileName).empty())
    FailCommand(std::string(kAlloyFileName) + ": file not found in " + ShellWord(DataFolder().string()));
  CreateAlloyTable();
  LoadAlloyTable();
  LoadModernAlloyTable();
  BuildGradeList(LoadDesignations());
  LoadFamilies();
}

const Grade& NamedGrade(const std::string& typed) {
  const GradeLookup lookup = FindGrade(TableText(typed));
  if (lookup.grade == nullptr) FailUnnamed(typed, lookup.candidates);
  return *lookup.grade;
}

std::optional<std::vector<const Grade*>> NamedGrades(const std::vector<std::string>& typed) {
  std::string line;
  for (const std::string& word : typed) {
    const std::string text = TableText(word);
    if (text.empty() && !word.empty()) FailUnnamed(word, {});
    line += (line.empty() ? "" : " ") + text;
  }
  const PickerAnswer answer = ReadPickerAnswer(line, true);
  if (answer.kind == PickerAnswer::Kind::kUnknown) FailUnnamed(Cp437ToUtf8(answer.unknown), answer.candidates);
  if (answer.kind == PickerAnswer::Kind::kTooMany) return std::nullopt;
  std::vector<const Grade*> grades;
  for (const int row : answer.rows) grades.push_back(GradeOfRow(row));
  return grades;
}

std::vector<const Grade*> ListedGrades() {
  std::vector<const Grade*> grades;
  for (const Grade& grade : Grades())
    if (!DesignationOf(grade).empty()) grades.push_back(&grade);
  return grades;
}

}  // namespace keldora
