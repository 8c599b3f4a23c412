#include "support/faulty_file_system.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <utility>

#include "base/stop_signal.h"

namespace keldora::testing {

FaultyFileSystem& FaultyFileSystem::FailRead(const std::string& name, int error, int nth) {
  files_[name].fail_read = nth;
  files_[name].error = error;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::InterruptRead(const std::string& name, int signal, int nth) {
  files_[name].interrupt_read = nth;
  files_[name].signal = signal;
  return *this;
}

FaultyFileSystem& FaultyFileSystem::ShortReads(const std::string& name, std::size_t most) {
  files_[name].most = most;
  return *this;
}

std::uint64_t FaultyFileSystem::BytesRead(const std::string& name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? 0 : found->second.bytes;
}

int FaultyFileSystem::Opened(const std::filesystem::path& path, int handle) {
  if (handle >= 0) open_[handle] = path.filename().string();
  return handle;
}

int FaultyFileSystem::Open(const std::filesystem::path& path) {
  return Opened(path, FileSystem::Open(path));
}

int FaultyFileSystem::Create(const std::filesystem::path& path) {
  return Opened(path, FileSystem::Create(path));
}

std::int64_t FaultyFileSystem::Read(int handle, char* into, std::size_t size, std::uint64_t offset) {
  Faults& faults = files_[open_[handle]];
  const int read = ++faults.reads;
  if (read == faults.fail_read) return -faults.error;
  if (read == faults.interrupt_read) {
    if (std::find(std::begin(kStopSignals), std::end(kStopSignals), faults.signal) != std::end(kStopSignals))
      RecordStopSignal(faults.signal);
    return -EINTR;
  }
  if (faults.most > 0) size = std::min(size, faults.most);
  const std::int64_t got = FileSystem::Read(handle, into, size, offset);
  if (got > 0) faults.bytes += static_cast<std::uint64_t>(got);
  return got;
}

void FaultyFileSystem::Close(int handle) {
  open_.erase(handle);
  FileSystem::Close(handle);
}

}  // namespace keldora::testing
