#pragma once

namespace keldora {

// The alloy chosen last: its row of AlloyTable (1 to AlloyCount for the classic grades, the
// modern ones after them), 0 when none; 99 while the picker is open.
extern float CurrentAlloy;

// Lists the designations, the modern grades below the classic ones, reads a typed one into
// MenuChoice and sets CurrentAlloy. A classic AISI type is matched first, as typed (letter
// case aside); then any designation FindGrade knows, unless blanks stand before or after it.
void PickAlloy();

}  // namespace keldora
