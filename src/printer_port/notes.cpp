#include "printer_port/notes.h"

namespace keldora {
namespace {

std::string Printouts(int count) {
  if (count == 0) return "no printout";
  return std::to_string(count) + (count == 1 ? " printout" : " printouts");
}

}  // namespace

void PrintoutTally::Failed(std::string_view reason) {
  if (failed_++ == 0) first_reason_ = reason.empty() ? "unknown cause" : reason;
}

void PrintoutTally::GivenUp(std::string_view reason) {
  if (given_up_++ == 0) first_given_up_reason_ = reason.empty() ? "unknown cause" : reason;
}

void PrintoutTally::Settle(const PrinterFault& failure, bool complete) {
  if (failure) {
    Failed(failure.reason);
  } else if (complete) {
    Delivered();
  } else {
    Failed(kCutShort);
  }
}

std::string PrintoutTally::Note(std::string_view how_and_where) const {
  std::string note = Printouts(delivered_) + " " + std::string(how_and_where);
  std::string aside;
  if (failed_ > 0) aside = std::to_string(failed_) + " failed: " + first_reason_;
  if (given_up_ > 0)
    aside += (aside.empty() ? "" : "; ") + std::to_string(given_up_) + " given up: " + first_given_up_reason_;
  return aside.empty() ? note : note + " (" + aside + ")";
}

}  // namespace keldora
