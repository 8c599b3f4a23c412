// The real file system behind the FileSystem device.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "devices/devices.h"

namespace keldora {
namespace {

int HandleOrError(int descriptor) { return descriptor >= 0 ? descriptor : -errno; }

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::kRegular;
  if (S_ISDIR(mode)) return FileKind::kFolder;
  if (S_ISFIFO(mode)) return FileKind::kFifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::kDevice;
  return FileKind::kOther;
}

}  // namespace

// O_NONBLOCK only keeps the open from waiting for a FIFO's writer; it goes again at once, and
// nothing but a regular file is ever read.
int FileSystem::Open(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor >= 0) ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return HandleOrError(descriptor);
}

int FileSystem::Create(const std::filesystem::path& path) {
  return HandleOrError(
      ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
}

int FileSystem::Stat(int handle, FileKind& kind) {
  struct stat status {};
  if (::fstat(handle, &status) != 0) return -errno;
  kind = KindOf(status.st_mode);
  return 0;
}

int FileSystem::Describe(int handle, FileIdentity& identity, std::uint64_t& size) {
  struct stat status {};
  if (::fstat(handle, &status) != 0) return -errno;
  identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
  size = static_cast<std::uint64_t>(status.st_size);
  return 0;
}

std::int64_t FileSystem::Read(int handle, char* into, std::size_t size, std::uint64_t offset) {
  const ssize_t got = ::pread(handle, into, size, static_cast<off_t>(offset));
  return got >= 0 ? got : -errno;
}

void FileSystem::Close(int handle) { ::close(handle); }

}  // namespace keldora
