// How a destination's printouts went, for the line the user reads when the program ends.
#pragma once

#include <string>
#include <string_view>

namespace keldora {

class PrintoutTally {
 public:
  void Delivered() { ++delivered_; }
  // The first reason is the one the note gives.
  void Failed(std::string_view reason);
  // A printer command that had all of its printout and had not ended when the program did.
  void StillRunning() { ++running_; }
  bool Empty() const { return delivered_ + failed_ + running_ == 0; }
  // "3 printouts appended to /home/user/keldora-print.txt", with the failures after it in
  // brackets: "no printout sent to "lp" (1 failed: lp: no default destination)".
  std::string Note(std::string_view how_and_where) const;

 private:
  int delivered_ = 0;
  int failed_ = 0;
  int running_ = 0;
  std::string first_reason_;
};

}  // namespace keldora
