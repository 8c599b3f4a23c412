#include "console/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "console/failure.h"

namespace keldora {
namespace {

enum class OpenKind { kNone, kText, kRecord };

struct OpenFile {
  OpenKind kind = OpenKind::kNone;
  std::FILE* text = nullptr;
  int record = -1;
  bool ended = false;  // the physical end or a code 26 has been reached
};

constexpr int kEndOfFileMark = 26;
constexpr int kFailBadRecordNumber = 63;

std::filesystem::path g_folder = ".";
OpenFile g_file;
std::string g_last_name;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

int FailureForErrno(int error) {
  switch (error) {
    case ENOENT: return kFailFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kFailAccessDenied;
    default: return kFailDeviceIo;
  }
}

// Next byte of the text file, or EOF at the end or at the end-of-file mark.
int NextByte() {
  if (g_file.ended) return EOF;
  const int byte = std::getc(g_file.text);
  if (byte == EOF || byte == kEndOfFileMark) {
    if (byte == EOF && std::ferror(g_file.text)) RaiseFailure(kFailDeviceIo);
    g_file.ended = true;
    return EOF;
  }
  return byte;
}

}  // namespace

void SetDataFolder(const std::filesystem::path& folder) { g_folder = folder; }
const std::filesystem::path& DataFolder() { return g_folder; }

std::filesystem::path FindFile(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
    return {};
  std::error_code error;
  const std::filesystem::path exact = g_folder / std::filesystem::path(name);
  if (std::filesystem::exists(exact, error)) return exact;
  std::filesystem::path found;
  for (auto it = std::filesystem::directory_iterator(g_folder, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name) && (found.empty() || entry < found.filename().string()))
      found = it->path();
  }
  return found;
}

void OpenTextFile(std::string_view name) {
  CloseFile();
  g_last_name = name;
  const std::filesystem::path path = FindFile(name);
  std::error_code error;
  if (path.empty() || std::filesystem::is_directory(path, error)) {
    RaiseFailure(kFailFileNotFound);
    return;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    RaiseFailure(FailureForErrno(errno));
    return;
  }
  g_file = OpenFile{OpenKind::kText, file, -1, false};
}

bool AtEndOfFile() {
  if (g_file.kind != OpenKind::kText) return true;
  const int byte = NextByte();
  if (byte == EOF) return true;
  std::ungetc(byte, g_file.text);
  return false;
}

std::string ReadTextLine() {
  if (g_file.kind != OpenKind::kText) {
    RaiseFailure(kFailBadFileNumber);
    return {};
  }
  if (AtEndOfFile()) {
    RaiseFailure(kFailInputPastEnd);
    return {};
  }
  std::string line;
  for (int byte = NextByte(); byte != EOF; byte = NextByte()) {
    if (byte == '\r') {
      const int next = NextByte();
      if (next != '\n' && next != EOF) std::ungetc(next, g_file.text);
      break;
    }
    if (line.size() < kMaxTextLine) line += static_cast<char>(byte);
  }
  return line;
}

void OpenRecordFile(std::string_view name, std::size_t /*record_length*/) {
  CloseFile();
  g_last_name = name;
  std::filesystem::path path = FindFile(name);
  int descriptor = -1;
  if (path.empty()) {
    path = g_folder / std::filesystem::path(name);
    descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  } else {
    descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (descriptor < 0) {
    RaiseFailure(FailureForErrno(errno));
    return;
  }
  g_file = OpenFile{OpenKind::kRecord, nullptr, descriptor, false};
}

Record ReadRecord(int number) {
  Record record{};
  if (g_file.kind != OpenKind::kRecord) {
    RaiseFailure(kFailBadFileNumber);
    return record;
  }
  if (number < 1) {
    RaiseFailure(kFailBadRecordNumber);
    return record;
  }
  const auto offset = static_cast<off_t>(number - 1) * static_cast<off_t>(kRecordLength);
  std::size_t filled = 0;
  while (filled < kRecordLength) {
    const ssize_t got = ::pread(g_file.record, record.data() + filled, kRecordLength - filled,
                                offset + static_cast<off_t>(filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      RaiseFailure(FailureForErrno(errno));
      return Record{};
    }
    if (got == 0) break;  // the rest lies beyond the end and stays zero
    filled += static_cast<std::size_t>(got);
  }
  return record;
}

const std::string& LastFileName() { return g_last_name; }

void CloseFile() {
  if (g_file.text != nullptr) std::fclose(g_file.text);
  if (g_file.record >= 0) ::close(g_file.record);
  g_file = OpenFile{};
}

}  // namespace keldora
