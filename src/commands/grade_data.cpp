#include "commands/grade_data.h"

#include <algorithm>

#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "grades/cross_reference.h"
#include "grades/designations_file.h"
#include "grades/grade_names_file.h"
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

// "309 or 309S", "301, 302 or 304".
std::string Alternatives(const std::vector<const Grade*>& grades) {
  std::string list;
  for (std::size_t k = 0; k < grades.size(); ++k)
    list += (k == 0 ? "" : k + 1 == grades.size() ? " or " : ", ") + Cp437ToUtf8(DesignationOf(*grades[k]));
  return list;
}

}  // namespace

void LoadGradesForCommand() {
  if (FindFile(kAlloyFileName).empty())
    FailCommand(std::string(kAlloyFileName) + ": file not found in " + ShellWord(DataFolder().string()));
  CreateAlloyTable();
  LoadAlloyTable();
  LoadModernAlloyTable();
  BuildGradeList(LoadDesignations(), LoadGradeNames());
}

const Grade& NamedGrade(const std::string& typed) {
  const GradeLookup lookup = FindGrade(TableText(typed));
  if (lookup.grade != nullptr) {
    if (lookup.Comparable())
      Complain(Cp437ToUtf8(ComparableNameText(*lookup.name, *lookup.grade) + ": " + lookup.name->note));
    return *lookup.grade;
  }
  if (!lookup.candidates.empty())
    FailCommand("'" + typed + "' could be " + Alternatives(lookup.candidates) + "; name one of them");
  FailCommand("no grade is named '" + typed + "' (keldora grades lists them)");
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
