// A printout's bytes sent in blocks rather than a write per printer step, with every failure
// still reported on the step it belongs to. The first step of a printout, and each step after a
// failure, goes out at once: a printer that takes nothing fails on that very line, and one that
// keeps failing fails on each line again. Otherwise steps are held until a block is full or the
// printout ends. When a block fails, the bytes of the step being added are lost, as they would
// be unheld, and what earlier steps still hold is tried again first with the next step.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "printer_port/io.h"

namespace keldora {

class PrintoutBlocks {
 public:
  // Writes the bytes, setting how many went before a fault.
  using Writer = std::function<PrinterFault(std::string_view bytes, std::size_t& written)>;

  static constexpr std::size_t kBlockSize = 16 * 1024;

  // A new printout: nothing held, the first step goes out at once.
  void Begin() {
    held_.clear();
    at_once_ = true;
  }
  // One step's bytes.
  PrinterFault Add(std::string_view step, const Writer& write);
  // The printout's end: all that is held goes out.
  PrinterFault Flush(const Writer& write) { return Write(write, held_.size()); }
  // The printout was cut short: what is held is dropped.
  void Drop() { held_.clear(); }

 private:
  // `earlier` is how many of the bytes held belong to steps reported as sent.
  PrinterFault Write(const Writer& write, std::size_t earlier);

  std::string held_;
  bool at_once_ = true;
};

}  // namespace keldora
