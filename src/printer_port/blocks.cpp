#include "printer_port/blocks.h"

namespace keldora {

PrinterFault PrintoutBlocks::Add(std::string_view step, const Writer& write) {
  const std::size_t earlier = held_.size();
  held_ += step;
  if (!at_once_ && held_.size() < kBlockSize) return {};
  return Write(write, earlier);
}

PrinterFault PrintoutBlocks::Write(const Writer& write, std::size_t earlier) {
  if (held_.empty()) return {};
  std::size_t written = 0;
  const PrinterFault fault = write(held_, written);
  at_once_ = static_cast<bool>(fault);
  held_ = fault && written < earlier ? held_.substr(written, earlier - written) : std::string();
  return fault;
}

}  // namespace keldora
