// The grades for a subcommand: the alloy tables and designations of the data folder, and the
// grades the command line names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grades/grades.h"

namespace keldora {

// Loads the alloy file, the modern grades and the designations from the data folder and
// builds the grade list. A missing alloy file ends the subcommand (status 1) naming it and
// the folder: unlike the full-screen guide, a subcommand creates nothing.
void LoadGradesForCommand();

// The grade a typed designation names; ends the subcommand (status 1) naming it when it
// names none, or several.
const Grade& NamedGrade(const std::string& typed);
// The same, or null with the reason in `refusal`.
const Grade* GradeNamed(const std::string& typed, std::string& refusal);
// The grades named, in the order typed, each once, read as the alloy list reads several: the
// words between blanks or commas, each time the longest run of them that names a grade. Ends
// the subcommand naming a word that names none; none when more than the comparison's most.
std::optional<std::vector<const Grade*>> NamedGrades(const std::vector<std::string>& typed);

// The grades named, one an argument (a name of several words in one), in the order typed, each
// once, as many as typed; ends the subcommand naming one that names none or several.
std::vector<const Grade*> EachNamedGrade(const std::vector<std::string>& typed);

// Every grade with a designation (a short alloy file leaves empty records).
std::vector<const Grade*> ListedGrades();

}  // namespace keldora
