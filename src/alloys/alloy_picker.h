#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grades/grades.h"

namespace keldora {

// The alloy chosen last: its row of AlloyTable (1 to AlloyCount for the classic grades, the
// modern ones after them); none while the picker is open and when the user ended without one.
extern std::optional<int> CurrentAlloy;
// Every alloy the last answer chose, in the order typed and each once: CurrentAlloy alone, or
// two to four to compare. Empty when the user ended without choosing.
extern std::vector<int> PickedAlloys;
// The comparable (not identical) name that chose CurrentAlloy; null when it was chosen by its
// AISI type or an identical name, or several were chosen.
extern const GradeName* PickedComparableName;

// Lists the designations, the modern grades below the classic ones, reads a typed one into
// MenuChoice and sets CurrentAlloy. A classic AISI type is matched first, as typed (letter
// case aside); then any designation FindGrade knows, unless blanks stand before or after it.
void PickAlloy();
// The same, but the answer may name up to four alloys, between blanks or commas.
void PickAlloys();

// What a typed line asks of the picker.
struct PickerAnswer {
  enum class Kind { kEnd, kAlloys, kUnknown, kTooMany };
  Kind kind = Kind::kEnd;
  std::vector<int> rows;  // kAlloys: the rows chosen, in the order typed, each once
  std::string unknown;    // kUnknown: what the message names
  std::vector<const Grade*> candidates;  // kUnknown: the grades a shared name could mean
  // kAlloys: beside each row, the comparable (not identical) name that chose it, or null
  std::vector<const GradeName*> names;
};

// A line is one designation as typed (blanks before or after it prevent a match), unless
// `several` is given and it holds several words between blanks or commas: they are read from
// the first on, each time the longest run of them that names a grade ("Duplex 2205 316L"); a
// word that begins no name is unknown, and more than four alloys are too many.
PickerAnswer ReadPickerAnswer(const std::string& line, bool several);

}  // namespace keldora
