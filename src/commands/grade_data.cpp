#include "commands/grade_data.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

#include "alloys/alloy_picker.h"
#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "grades/cross_reference.h"
#include "grades/designations_file.h"
#include "grades/grade_names_file.h"
#include "grades/families_file.h"
#include "grades/grade_texts.h"
#include "grades/minimums.h"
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

// "309 or 309S", "301, 302 or 304".
std::string Alternatives(const std::vector<const Grade*>& grades) {
  std::string list;
  for (std::size_t k = 0; k < grades.size(); ++k)
    list += (k == 0 ? "" : k + 1 == grades.size() ? " or " : ", ") + Cp437ToUtf8(DesignationOf(*grades[k]));
  return list;
}

// The typed name names no grade, or several, as the alloy list says.
std::string UnnamedRefusal(const std::string& typed, const std::vector<const Grade*>& candidates) {
  if (!candidates.empty()) return "'" + Excerpt(typed) + "' could be " + Alternatives(candidates) + "; name one of them";
  return "no grade is named '" + Excerpt(typed) + "' (keldora grades lists them)";
}

// Ends the subcommand with that refusal.
[[noreturn]] void FailUnnamed(const std::string& typed, const std::vector<const Grade*>& candidates) {
  FailCommand(UnnamedRefusal(typed, candidates));
}

// A line on standard error: the grade was named by a steel that is only comparable to it.
void NoteComparable(const Grade& grade, const GradeName& name) {
  Complain(Cp437ToUtf8(ComparableNameText(name, grade) + ": " + name.note));
}

}  // namespace

void LoadGradesForCommand() {
  if (FindFile(kAlloyFileName).empty())
    FailCommand(std::string(kAlloyFileName) + ": file not found in " + ShellWord(DataFolder().string()));
  CreateAlloyTable();
  LoadAlloyTable();
  LoadModernAlloyTable();
  BuildGradeList(LoadDesignations(), LoadGradeNames());
  LoadMinimums();
  LoadFamilies();
}

const Grade* GradeNamed(const std::string& typed, std::string& refusal) {
  const GradeLookup lookup = FindGrade(TableText(typed));
  if (lookup.grade != nullptr) {
    if (lookup.Comparable()) NoteComparable(*lookup.grade, *lookup.name);
    return lookup.grade;
  }
  refusal = UnnamedRefusal(typed, lookup.candidates);
  return nullptr;
}

const Grade& NamedGrade(const std::string& typed) {
  const GradeLookup lookup = FindGrade(TableText(typed));
  if (lookup.grade == nullptr) FailUnnamed(typed, lookup.candidates);
  if (lookup.Comparable()) NoteComparable(*lookup.grade, *lookup.name);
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
  for (std::size_t k = 0; k < answer.rows.size(); ++k) {
    grades.push_back(GradeOfRow(answer.rows[k]));
    if (answer.names[k] != nullptr) NoteComparable(*grades.back(), *answer.names[k]);
  }
  return grades;
}

std::vector<const Grade*> EachNamedGrade(const std::vector<std::string>& typed) {
  std::vector<const Grade*> grades;
  for (const std::string& name : typed) {
    const Grade* grade = &NamedGrade(name);
    if (std::find(grades.begin(), grades.end(), grade) == grades.end()) grades.push_back(grade);
  }
  return grades;
}

std::vector<const Grade*> ListedGrades() {
  std::vector<const Grade*> grades;
  for (const Grade& grade : Grades())
    if (!DesignationOf(grade).empty()) grades.push_back(&grade);
  return grades;
}

}  // namespace keldora
