#pragma once

#include <string>
#include <vector>

namespace keldora {

// The alloy chosen last: 1 to AlloyCount, 0 when none; 99 while the picker is open.
extern float CurrentAlloy;
// Every alloy the last answer chose, in the order typed and each once: CurrentAlloy alone, or
// two to four to compare. Empty when the user ended without choosing.
extern std::vector<int> PickedAlloys;

// Lists the designations, reads a typed one into MenuChoice and sets CurrentAlloy.
void PickAlloy();
// The same, but the answer may name up to four alloys, between blanks or commas.
void PickAlloys();

// What a typed line asks of the picker.
struct PickerAnswer {
  enum class Kind { kEnd, kAlloys, kUnknown, kTooMany };
  Kind kind = Kind::kEnd;
  std::vector<int> rows;  // kAlloys: the rows chosen, in the order typed, each once
  std::string unknown;    // kUnknown: what the message names
};

// One word alone is the alloy it names as typed (a blank before or after it prevents a match);
// without `several`, so is a whole line of words ("Duplex 2205"). With `several`, the words
// between blanks or commas are read from the first on, each time the longest run of them that
// names a grade; a word that begins no name is unknown, and more than four alloys are too many.
PickerAnswer ReadPickerAnswer(const std::string& line, bool several);

}  // namespace keldora
