#pragma once

namespace keldora {

// Prints the data sheet of CurrentAlloy; sets HeaderTitle to "From YOVA Keldora".
void PrintAlloySheet();
// The same sheet in SI units, with the EN number and name below the names; sets HeaderTitle
// to "From YOVA Keldora - Values in SI Units".
void PrintSiAlloySheet();

}  // namespace keldora
