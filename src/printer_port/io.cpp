#include "printer_port/io.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "base/failure.h"
#include "base/printer_wait.h"
#include "base/stop_signal.h"

namespace keldora {
namespace {

constexpr std::size_t kMaxReasonLength = 200;
// How often a wait on the printer looks at the stop signal and lets the screen say it waits.
constexpr std::chrono::milliseconds kPrinterWaitSlice{100};

using SteadyClock = std::chrono::steady_clock;

// Sleeps until the descriptor takes bytes, the errors have something to read, or a slice ends.
void WaitForRoom(int descriptor, FirstLine* errors, SteadyClock::time_point deadline) {
  std::array<pollfd, 2> watched{{{descriptor, POLLOUT, 0}, {-1, POLLIN, 0}}};
  if (errors != nullptr) watched[1].fd = errors->descriptor();
  ::poll(watched.data(), watched.size(), PollTimeoutUntil(deadline));  // EINTR: the signal is looked at next
  if (errors != nullptr && watched[1].revents != 0) errors->Drain();
}

}  // namespace

PrinterFault FaultFromError(int error) {
  // A file-size limit (SIGXFSZ is ignored) is as much out of room as a full disk.
  const int number = error == ENOSPC || error == EDQUOT || error == EFBIG ? kFailOutOfPaper : kFailPrinterFault;
  return {number, std::strerror(error)};
}

void FirstLine::Drain() {
  std::array<char, 4096> buffer;
  while (descriptor_) {
    const ssize_t got = ::read(descriptor_.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return;
    if (got <= 0) {
      descriptor_.reset();
      return;
    }
    for (const char c : std::string_view(buffer.data(), static_cast<std::size_t>(got))) {
      if (line_complete_) break;
      if (c == '\n' || c == '\r') {
        line_complete_ = !line_.empty();
      } else if (line_.size() < kMaxReasonLength) {
        line_ += c;
      }
    }
  }
}

PrinterFault WriteToPrinter(int descriptor, std::string_view bytes, std::chrono::milliseconds stall_limit,
                            std::size_t& written_in_all, FirstLine* errors) {
  written_in_all = 0;
  auto deadline = SteadyClock::now() + stall_limit;
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      written_in_all += static_cast<std::size_t>(written);
      deadline = SteadyClock::now() + stall_limit;
      continue;
    }
    if (written < 0 && errno != EAGAIN && errno != EINTR) return FaultFromError(errno);
    EndIfStopSignalled();
    if (SteadyClock::now() >= deadline)
      return {kFailPrinterTimeout, "the printer took nothing for " +
                                       std::to_string(stall_limit.count() / 1000) + " s"};
    WhilePrinterWaits();
    WaitForRoom(descriptor, errors, deadline);
    EndIfStopSignalled();
  }
  return {};
}

int PollTimeoutUntil(SteadyClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return static_cast<int>(std::clamp(left, std::chrono::milliseconds(0), kPrinterWaitSlice).count());
}

bool SetNonBlocking(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace keldora
