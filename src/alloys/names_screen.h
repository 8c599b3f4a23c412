#pragma once

#include "grades/grades.h"

namespace keldora {

// The grade's names in the standards (UNS, EN and W.Nr., JIS, GB/T, common names), each
// identical or comparable with how it differs, on a framed screen until a key is pressed.
void ShowGradeNames(const Grade& grade);

}  // namespace keldora
