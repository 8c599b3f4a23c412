// An open descriptor of the operating system with one owner, closed when the owner goes. It
// moves and never copies, so it is closed once. (The file device's handles are FileHandles:
// they are closed through the device, not here.)
#pragma once

#include <unistd.h>

#include <utility>

namespace keldora {

class UniqueDescriptor {
 public:
  UniqueDescriptor() = default;
  // Takes over `descriptor`; a negative one holds nothing.
  explicit UniqueDescriptor(int descriptor) : descriptor_(descriptor < 0 ? -1 : descriptor) {}
  UniqueDescriptor(UniqueDescriptor&& other) noexcept : descriptor_(other.release()) {}
  UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueDescriptor(const UniqueDescriptor&) = delete;
  UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;
  ~UniqueDescriptor() { reset(); }

  // The descriptor, still owned here; -1 when none is held.
  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }
  // Hands the descriptor over to the caller, who closes it; -1 when none was held.
  int release() { return std::exchange(descriptor_, -1); }
  // Closes the descriptor held, if any, and takes over `descriptor` instead.
  void reset(int descriptor = -1) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = descriptor < 0 ? -1 : descriptor;
  }

 private:
  int descriptor_ = -1;
};

}  // namespace keldora
