// The bookkeeping every destination keeps alike: the printout it has open, and how its ended
// printouts went, for the line the user reads when the program ends.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "printer_port/io.h"

namespace keldora {

// Why a printout that was used did not arrive when the program's end came in its middle.
inline constexpr std::string_view kCutShort = "cut short when the program ended";

// The printout a destination has open: whether bytes were sent in it, and its first fault.
class OpenPrintout {
 public:
  bool open() const { return open_; }
  bool used() const { return used_; }
  const PrinterFault& failure() const { return failure_; }
  // A new printout; the caller has ended the one before.
  void Begin() {
    open_ = true;
    used_ = false;
    failure_ = {};
  }
  void Use() { used_ = true; }
  // Keeps the printout's first fault; returns its number, for the caller to return.
  int Fail(const PrinterFault& fault) {
    if (!failure_) failure_ = fault;
    return fault.number;
  }
  // Ends the printout; false when none was open.
  bool Close() { return std::exchange(open_, false); }

 private:
  bool open_ = false;
  bool used_ = false;
  PrinterFault failure_;
};

class PrintoutTally {
 public:
  void Delivered() { ++delivered_; }
  // The first reason is the one the note gives.
  void Failed(std::string_view reason);
  // A printout that was used and has ended: failed with its first fault, delivered when it is
  // complete, or else cut short by the program's end.
  void Settle(const PrinterFault& failure, bool complete);
  // The user gave the printout up after a failure with this reason.
  void GivenUp(std::string_view reason);
  bool Empty() const { return delivered_ + failed_ + given_up_ == 0; }
  // "3 printouts appended to /home/user/keldora-print.txt", with the failures after it in
  // brackets: "no printout sent to "lp" (1 failed: lp: no default destination)", and those
  // given up: "(1 given up: No space left on device)".
  std::string Note(std::string_view how_and_where) const;

 private:
  int delivered_ = 0;
  int failed_ = 0;
  int given_up_ = 0;
  std::string first_reason_;
  std::string first_given_up_reason_;
};

}  // namespace keldora
