#include "commands/grade_data.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string_view>

#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "grades/designations_file.h"
#include "grades/grade_texts.h"
#include "base/cp437.h"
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

}  // namespace

void LoadGradesForCommand() {
  if (FindFile(kAlloyFileName).empty())
    FailCommand(std::string(kAlloyFileName) + ": file not found in " + ShellWord(DataFolder().string()));
  CreateAlloyTable();
  LoadAlloyTable();
  LoadModernAlloyTable();
  BuildGradeList(LoadDesignations());
}

const Grade& NamedGrade(const std::string& typed) {
  const GradeLookup lookup = FindGrade(TableText(typed));
  if (lookup.grade != nullptr) return *lookup.grade;
  std::string line = "no grade is named '" + typed + "'";
  if (!lookup.candidates.empty()) {
    line = "'" + typed + "' names several grades:";
    for (const Grade* candidate : lookup.candidates) line += " " + Cp437ToUtf8(DesignationOf(*candidate));
  }
  FailCommand(line + " (keldora grades lists them)");
}

std::vector<const Grade*> NamedGrades(const std::vector<std::string>& typed) {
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
