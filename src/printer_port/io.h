// Writing to a printer that may stall: descriptors are non-blocking, and while the printer takes
// nothing the writer sleeps in short slices, so a stop signal is noticed and a printer that stays
// stalled becomes a time-out instead of a hang.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "base/unique_descriptor.h"

namespace keldora {

// Why bytes did not reach the printer: the failure number and a reason for the user.
struct PrinterFault {
  int number = 0;  // 0 when nothing went wrong
  std::string reason;
  explicit operator bool() const { return number != 0; }
};

// A full disk is out of paper; every other error a printer fault.
PrinterFault FaultFromError(int error);

// The first line a printer command writes on its standard error, for the note at the end; the
// rest is read and dropped, so the command never waits on a full pipe and memory stays bounded.
class FirstLine {
 public:
  FirstLine() = default;
  // Reads from `descriptor`, a non-blocking read end.
  explicit FirstLine(UniqueDescriptor descriptor) : descriptor_(std::move(descriptor)) {}

  // -1 once the writer has closed its end.
  int descriptor() const { return descriptor_.get(); }
  // Reads what is there without waiting.
  void Drain();
  const std::string& text() const { return line_; }

 private:
  UniqueDescriptor descriptor_;
  std::string line_;
  bool line_complete_ = false;
};

// Writes all bytes to a non-blocking descriptor. While the printer takes nothing, it waits in
// slices, ending the program on a stop signal (EndIfStopSignalled), and gives up with failure 24
// when nothing has gone for `stall_limit`. `errors` (a command's standard error) is drained while
// it waits. `written` is set to how many bytes went, also when it fails.
PrinterFault WriteToPrinter(int descriptor, std::string_view bytes, std::chrono::milliseconds stall_limit,
                            std::size_t& written, FirstLine* errors = nullptr);

// A poll time-out that ends at the deadline or after one slice, whichever comes first.
int PollTimeoutUntil(std::chrono::steady_clock::time_point deadline);

// Makes a descriptor non-blocking; false on failure.
bool SetNonBlocking(int descriptor);

}  // namespace keldora
