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

// A line that names a designation as it stands is that alloy, as is one word alone. With
// `several`, a line of words between blanks or commas chooses each word's alloy; the first
// word that names none is unknown, and more than four alloys are too many.
PickerAnswer ReadPickerAnswer(const std::string& line, bool several);

}  // namespace keldora
