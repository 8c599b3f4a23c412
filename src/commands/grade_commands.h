// The subcommands on the grades: the list, one grade's sheet, grades side by side, and the
// whole table. Each writes on standard output in the format asked for and in CurrentUnits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/records.h"

namespace keldora {

// The units of a subcommand: those of --units when given, else the remembered setting and
// KELDORA_UNITS, as the full-screen guide takes them.
void UseCommandUnits(const std::optional<std::string>& units);

// Every grade, one a line: designation, UNS number, EN number and name.
int RunGrades(Format format);
// The property sheet of the grade as the screen shows it, or its record.
int RunSheet(const std::string& grade, Format format);
// Two to four grades side by side as the comparison screen shows them, or their records.
int RunCompare(const std::vector<std::string>& grades, Format format);
// Every name of each grade named (or of every grade), identical or comparable, in the
// standards: as text under each grade's AISI type, or one record a name.
int RunCrossReference(const std::vector<std::string>& grades, bool all, Format format);
// Every grade: each one's sheet under its designation, or all the records.
int RunExport(Format format);

}  // namespace keldora
