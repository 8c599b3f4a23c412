// The corrosion resistance class of a structural member's place, asked as the weight
// calculators ask: the three factors of EN 1993-1-4 Annex A one after the other, then the
// class and the grades of that class and above, which print on request.
#pragma once

namespace keldora {

// Returns when the user gives ENTER alone to a question, or after the answer; leaves the
// colours 7 on 1.
void ShowCorrosionClass();

}  // namespace keldora
