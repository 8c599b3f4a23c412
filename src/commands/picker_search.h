// The alloy list's conditions, searched on the grades' records as `keldora find` searches
// them, and the keys its help page shows with an example each. Installed at start-up.
#pragma once

#include <string>
#include <vector>

#include "alloys/picker_conditions.h"
#include "kit/help.h"

namespace keldora {

// The grades the line's conditions find, best first by the first key, in CurrentUnits; a
// refusal short enough for the list's message row.
ConditionListing SearchPickerConditions(const std::string& line);

// Every key of the records in CurrentUnits as an example condition (a number's key with the
// middle value of the grades, a text's with one grade's text), packed into help lines.
std::vector<HelpText> ConditionKeyLines();

}  // namespace keldora
