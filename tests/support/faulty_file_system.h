// The real file system with faults on demand, for the files of one name: a read that fails,
// a file that vanishes after it was opened, records that come back in short pieces, reads
// broken off by a signal. It also counts what is read, to show how much a screen reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "devices/devices.h"

namespace keldora::testing {

class FaultyFileSystem : public FileSystem {
 public:
  // Read number `nth` (from 1) of the file fails with `error`; ESTALE is what a file that
  // vanished from under its open handle gives.
  FaultyFileSystem& FailRead(const std::string& name, int error, int nth = 1);
  // Read number `nth` is broken off by a signal (-EINTR). A stop signal is recorded first,
  // as the terminal's handler records it; any other signal only breaks the read off.
  FaultyFileSystem& InterruptRead(const std::string& name, int signal, int nth = 1);
  // Every read of the file gives at most `most` bytes.
  FaultyFileSystem& ShortReads(const std::string& name, std::size_t most);

  std::uint64_t BytesRead(const std::string& name) const;

  int Open(const std::filesystem::path& path) override;
  int Create(const std::filesystem::path& path) override;
  std::int64_t Read(int handle, char* into, std::size_t size, std::uint64_t offset) override;
  void Close(int handle) override;

 private:
  struct Faults {
    int fail_read = 0;
    int error = 0;
    int interrupt_read = 0;
    int signal = 0;
    std::size_t most = 0;
    int reads = 0;
    std::uint64_t bytes = 0;
  };
  int Opened(const std::filesystem::path& path, int handle);

  std::map<std::string, Faults> files_;  // by file name
  std::map<int, std::string> open_;      // handle to file name
};

}  // namespace keldora::testing
