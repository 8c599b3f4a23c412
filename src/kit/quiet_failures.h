#pragma once

#include "base/failure.h"

namespace keldora {

// While one lives, failures do not reach the error trap: each failing operation returns
// having done nothing, and the guard notes that something failed. The handler before it
// comes back when it goes, also when the program ends meanwhile.
class QuietFailures {
 public:
  QuietFailures();
  ~QuietFailures();
  QuietFailures(const QuietFailures&) = delete;
  QuietFailures& operator=(const QuietFailures&) = delete;

  bool Failed() const;

 private:
  FailureHandler previous_;
  bool outer_failed_;
};

}  // namespace keldora
