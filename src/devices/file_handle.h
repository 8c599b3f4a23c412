// An open file of the FileSystem device, closed when its owner goes. It moves and never
// copies, so one handle has one owner and is closed once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "devices/devices.h"

namespace keldora {

class FileHandle {
 public:
  FileHandle() = default;
  // Takes over `handle` (>= 0) from `system`.
  FileHandle(FileSystem& system, int handle) : system_(&system), handle_(handle) {}
  FileHandle(FileHandle&& other) noexcept
      : system_(std::exchange(other.system_, nullptr)), handle_(std::exchange(other.handle_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      system_ = std::exchange(other.system_, nullptr);
      handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }

  explicit operator bool() const { return handle_ >= 0; }
  int Stat(FileKind& kind) const { return system_->Stat(handle_, kind); }
  int Describe(FileIdentity& identity, std::uint64_t& size) const { return system_->Describe(handle_, identity, size); }
  std::int64_t Read(char* into, std::size_t size, std::uint64_t offset) const {
    return system_->Read(handle_, into, size, offset);
  }
  void Close() {
    if (handle_ >= 0) system_->Close(handle_);
    system_ = nullptr;
    handle_ = -1;
  }

 private:
  FileSystem* system_ = nullptr;
  int handle_ = -1;
};

}  // namespace keldora
