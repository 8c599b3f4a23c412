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

namespace {

// Where the new text goes: the file itself or, for a link (into a dotfiles folder, say), the
// file it leads to, which stays a link. An error names the link when the target is wanting.
std::string FileToReplace(const fs::path& path, fs::path& target) {
  target = path;
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return {};
  target = fs::canonical(path, error);
  if (error) {
    const int cause = error.value();
    return "cannot write " + path.string() + ": a link to " + fs::read_symlink(path, error).string() +
           ", which cannot be reached (" + Reason(cause) + ")";
  }
  if (!fs::is_regular_file(fs::status(target, error)))
    return "cannot write " + path.string() + ": a link to " + target.string() + ", which is not a regular file";
  return {};
}

// The replaced file's permissions stay its own; a new file is the user's alone.
mode_t ModeOf(const fs::path& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0600;
}

}  // namespace

std::string ReplaceSettingsFile(const fs::path& path, std::string_view text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return "cannot create " + path.parent_path().string() + ": " + error.message();
  fs::path target;
  if (std::string refused = FileToReplace(path, target); !refused.empty()) return refused;
  const std::string named = target == path ? path.string() : path.string() + " (a link to " + target.string() + ")";
  std::string partial = (target.parent_path() / (target.filename().string() + ".XXXXXX")).string();
  const UniqueDescriptor file(::mkostemp(partial.data(), O_CLOEXEC));
  if (!file) return "cannot write in " + target.parent_path().string() + ": " + Reason(errno);
  const bool written = ::fchmod(file.get(), ModeOf(target)) == 0 && WriteAll(file.get(), text) && ::fsync(file.get()) == 0;
  const int saved = errno;
  if (!written || std::rename(partial.c_str(), target.c_str()) != 0) {
    const int reason = written ? errno : saved;
    ::unlink(partial.c_str());
    return "cannot write " + named + ": " + Reason(reason);
  }
  const UniqueDescriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.get());
  return {};
}

}  // namespace keldora
