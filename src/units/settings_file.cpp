#include "units/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "base/ascii_case.h"
#include "base/unique_descriptor.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;

// A settings file is a few lines; anything larger is not one, and is not read into memory.
constexpr std::size_t kLargestFile = 64 * 1024;

// As the other messages put it: "permission denied", not "Permission denied".
std::string Reason(int error) {
  std::string reason = std::strerror(error);
  if (!reason.empty()) reason[0] = AsciiLower(reason[0]);
  return reason;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(descriptor, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

}  // namespace

bool ReadSettingsFile(const fs::path& path, std::string& text, std::string& problem) {
  text.clear();
  const UniqueDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file) {
    if (errno == ENOENT) return true;
    problem = Reason(errno);
    return false;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    problem = "not a regular file";
    return false;
  }
  char buffer[4096];
  while (text.size() <= kLargestFile) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      problem = Reason(errno);
      return false;
    }
    if (got == 0) return true;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  problem = "larger than a settings file can be";
  return false;
}

std::string ReplaceSettingsFile(const fs::path& path, std::string_view text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return "cannot create " + path.parent_path().string() + ": " + error.message();
  std::string partial = (path.parent_path() / (path.filename().string() + ".XXXXXX")).string();
  const UniqueDescriptor file(::mkostemp(partial.data(), O_CLOEXEC));
  if (!file) return "cannot write in " + path.parent_path().string() + ": " + Reason(errno);
  const bool written = WriteAll(file.get(), text) && ::fsync(file.get()) == 0;
  const int saved = errno;
  if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
    const int reason = written ? errno : saved;
    ::unlink(partial.c_str());
    return "cannot write " + path.string() + ": " + Reason(reason);
  }
  const UniqueDescriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.get());
  return {};
}


}  // namespace keldora
