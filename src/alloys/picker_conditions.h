// Conditions typed at the alloy list ("pren>=32 family=duplex"): the grades that meet them
// are listed on the list's rows, best first, and a designation typed then opens as usual. The
// search itself is the commands' (the grades' records), installed at start-up.
#pragma once

#include <string>
#include <vector>

#include "grades/grades.h"

namespace keldora {

struct ConditionListing {
  std::string line;                  // as typed
  std::vector<const Grade*> grades;  // best first
  std::vector<std::string> values;   // each grade's value of the first key; empty for a text key
  int left_out = 0;                  // grades without a value a condition needs
  // Why the line was refused: the message's plain start and its bright part; empty when not.
  std::string problem, problem_part;
};
using ConditionSearch = ConditionListing (*)(const std::string& line);
void SetConditionSearch(ConditionSearch search);

// A line holding < > = or ! is conditions; no designation holds them.
bool IsConditionLine(const std::string& line);
// The search installed; a refusal when none is.
ConditionListing SearchConditions(const std::string& line);

// The listing on rows 4 to 19, over the list of designations: a heading, the grades five a
// row with their values, and how many were left out. Each grade is a click target.
void DrawConditionListing(const ConditionListing& listing);

}  // namespace keldora
