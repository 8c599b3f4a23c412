#include "files/files.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "base/ascii_case.h"
#include "base/failure.h"
#include "base/stop_signal.h"
#include "devices/devices.h"
#include "devices/file_handle.h"
#include "files/folder_listing.h"

namespace keldora {
namespace {

enum class OpenKind { kNone, kText, kRecord };

constexpr char kEndOfFileMark = 26;
// One read of the disk; every read checks for a stop signal, so this also bounds how long a
// stop waits: 64 KiB come from any disk in far less than half a second.
constexpr std::size_t kReadSize = 64 * 1024;

struct TextBuffer {
  std::unique_ptr<char[]> bytes;
  std::size_t next = 0;    // the next byte to hand out
  std::size_t filled = 0;  // bytes of the last read
  std::uint64_t offset = 0;  // where the next read starts in the file
  std::uint64_t limit = kWholeFile;
  bool ended = false;     // the end, a code 26 or a failed read has been reached
  bool mid_line = false;  // the last part did not end its line
  bool unsized = false;   // the file reported no size; the limit stands in for it
  bool cut = false;       // unsized, and more lay beyond the limit
};

struct OpenFile {
  OpenKind kind = OpenKind::kNone;
  FileHandle handle;
  std::filesystem::path path;
  FileIdentity identity;  // known after OpenTextFileAsItIs
  TextBuffer text;
};

std::filesystem::path g_folder = ".";
OpenFile g_file;
FileFailure g_last_failure;

int FailureForError(int error) {
  switch (error) {
    case ENOENT:
    case ESTALE:  // gone, or gone from under an open handle
    // A file the user may not read (or, missing, may not create) is as good as lost.
    case EACCES:
    case EPERM:
    case EROFS: return kFailFileNotFound;
    default: return kFailDeviceIo;
  }
}

std::string ReasonForError(int error) {
  std::string reason = std::generic_category().message(error);
  if (!reason.empty()) reason[0] = AsciiLower(reason[0]);
  return reason;
}

void FailOn(const std::filesystem::path& path, int failure, std::string reason, bool reason_named = false) {
  g_last_failure = FileFailure{failure, path, std::move(reason), reason_named};
  RaiseFailure(failure);
}

void FailOnError(const std::filesystem::path& path, int error) {
  std::error_code ignored;
  if (error == ENOENT && std::filesystem::is_symlink(path, ignored)) {
    FailOn(path, kFailFileNotFound, "is a link to nothing", true);
    return;
  }
  if (error == EACCES || error == EPERM || error == EROFS) {
    FailOn(path, FailureForError(error), error == EROFS ? ReasonForError(error) : "permission denied", true);
    return;
  }
  FailOn(path, FailureForError(error), ReasonForError(error));
}

const char* KindText(FileKind kind) {
  switch (kind) {
    case FileKind::kFolder: return "is a folder";
    case FileKind::kFifo: return "is a FIFO";
    case FileKind::kDevice: return "is a device";
    default: return "is not a regular file";
  }
}

// A handle from Open or Create, kept only when it is a regular file; an empty one after the
// failure has been raised.
FileHandle KeepRegular(const std::filesystem::path& path, int opened) {
  if (opened < 0) {
    FailOnError(path, -opened);
    return {};
  }
  FileHandle handle(*CurrentDevices().files, opened);
  FileKind kind = FileKind::kOther;
  if (const int error = handle.Stat(kind); error < 0) {
    FailOnError(path, -error);
    return {};
  }
  if (kind != FileKind::kRegular) {
    FailOn(path, kFailFileNotFound, KindText(kind), true);
    return {};
  }
  return handle;
}

// Reads into `into` from `offset`, done again when a signal other than a stop signal broke
// it off; bytes read, 0 at the end, or -1 after the failure has been raised.
std::int64_t ReadOnce(char* into, std::size_t size, std::uint64_t offset) {
  for (;;) {
    EndIfStopSignalled();
    const std::int64_t got = g_file.handle.Read(into, size, offset);
    if (got >= 0) return got;
    if (got != -EINTR) {
      FailOnError(g_file.path, static_cast<int>(-got));
      return -1;
    }
  }
}

// An unsized file read up to its limit may hold more: one more read tells. (Eight bytes, the
// unit some files of /proc are read in.)
void NoteWhetherCut() {
  TextBuffer& text = g_file.text;
  char probe[8];
  text.cut = text.unsized && g_file.handle.Read(probe, sizeof probe, text.offset) > 0;
}

// Makes the next text byte available; false at the end of what can be read.
bool Fill() {
  TextBuffer& text = g_file.text;
  if (text.next < text.filled) return true;
  if (text.ended || text.offset >= text.limit) {
    if (!text.ended) NoteWhetherCut();
    text.ended = true;
    return false;
  }
  const std::uint64_t left = text.limit - text.offset;
  const std::int64_t got =
      ReadOnce(text.bytes.get(), static_cast<std::size_t>(std::min<std::uint64_t>(kReadSize, left)),
               text.offset);
  if (got <= 0) {
    text.ended = true;
    return false;
  }
  text.next = 0;
  text.filled = static_cast<std::size_t>(got);
  text.offset += static_cast<std::uint64_t>(got);
  return true;
}

// The next text byte without taking it, or EOF at the end or at the end-of-file mark.
int PeekByte() {
  if (!Fill()) return EOF;
  TextBuffer& text = g_file.text;
  if (text.bytes[text.next] == kEndOfFileMark) {
    text.ended = true;
    text.filled = text.next;
    return EOF;
  }
  return static_cast<unsigned char>(text.bytes[text.next]);
}

// Takes the line end at the reading point, if one is there; true when the line has ended.
bool TakeLineEnd() {
  const int byte = PeekByte();
  if (byte == EOF) return true;
  if (byte != '\r') return false;
  ++g_file.text.next;
  if (PeekByte() == '\n') ++g_file.text.next;
  return true;
}

// Moves on by up to `most` characters of the current line, appending them to `into` unless it
// is null; true when the line's end was reached.
bool AdvanceInLine(std::size_t most, std::string* into) {
  TextBuffer& text = g_file.text;
  while (most > 0 && PeekByte() != EOF) {
    const char* start = text.bytes.get() + text.next;
    const char* stop = start + std::min(most, text.filled - text.next);
    const char* end = std::find_if(start, stop, [](char c) { return c == '\r' || c == kEndOfFileMark; });
    if (into != nullptr) into->append(start, end);
    const auto taken = static_cast<std::size_t>(end - start);
    text.next += taken;
    most -= taken;
    if (end != stop) break;
  }
  return TakeLineEnd();
}

bool TextFileOpen() {
  if (g_file.kind == OpenKind::kText) return true;
  RaiseFailure(kFailBadFileNumber);
  return false;
}

}  // namespace

void SetDataFolder(const std::filesystem::path& folder) { g_folder = folder; }
const std::filesystem::path& DataFolder() { return g_folder; }

std::filesystem::path FindFile(const std::filesystem::path& folder, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
    return {};
  std::error_code error;
  const std::filesystem::path exact = folder / std::filesystem::path(name);
  if (std::filesystem::exists(exact, error)) return exact;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return FindInFolder(folder, name, now.tv_sec * 1'000'000'000LL + now.tv_nsec);
}

std::filesystem::path FindFile(std::string_view name) { return FindFile(g_folder, name); }

std::optional<FileStamp> StampOfFile(std::string_view name) {
  FileStamp stamp{FindFile(name)};
  struct stat status {};
  if (stamp.path.empty() || ::stat(stamp.path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return std::nullopt;
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.size = status.st_size;
  stamp.seconds = status.st_mtim.tv_sec;
  stamp.nanoseconds = status.st_mtim.tv_nsec;
  return stamp;
}

void OpenTextFile(std::string_view name, std::uint64_t read_limit) {
  CloseFile();
  g_last_failure = {};
  const std::filesystem::path path = FindFile(name);
  if (path.empty()) {
    FailOnError(g_folder / std::filesystem::path(name), ENOENT);
    return;
  }
  FileHandle handle = KeepRegular(path, CurrentDevices().files->Open(path));
  if (!handle) return;
  g_file.kind = OpenKind::kText;
  g_file.handle = std::move(handle);
  g_file.path = path;
  g_file.text.bytes = std::make_unique_for_overwrite<char[]>(kReadSize);
  g_file.text.limit = read_limit;
}

void OpenTextFileAsItIs(std::string_view name, std::uint64_t unsized_limit) {
  OpenTextFile(name);
  if (g_file.kind != OpenKind::kText) return;
  std::uint64_t size = 0;
  if (const int error = g_file.handle.Describe(g_file.identity, size); error < 0) {
    const std::filesystem::path path = g_file.path;
    CloseFile();
    FailOnError(path, -error);
    return;
  }
  g_file.text.unsized = size == 0;
  g_file.text.limit = size == 0 ? unsized_limit : size;
}

OpenFileFacts FactsOfOpenFile() {
  if (g_file.kind == OpenKind::kNone) return {};
  return {g_file.path, g_file.identity, g_file.text.cut};
}

bool AtEndOfFile() { return g_file.kind != OpenKind::kText || PeekByte() == EOF; }

LinePart ReadLinePart(std::size_t most) {
  if (!TextFileOpen()) return {};
  TextBuffer& text = g_file.text;
  if (!text.mid_line && PeekByte() == EOF) {
    FailOn(g_file.path, kFailInputPastEnd, "has no more lines");
    return {};
  }
  LinePart part;
  part.line_ended = AdvanceInLine(most, &part.text);
  text.mid_line = !part.line_ended;
  return part;
}

std::string ReadTextLine(std::size_t keep) {
  LinePart line = ReadLinePart(keep);
  while (!line.line_ended)
    line.line_ended = AdvanceInLine(std::numeric_limits<std::size_t>::max(), nullptr);
  g_file.text.mid_line = false;
  return std::move(line.text);
}

void OpenRecordFile(std::string_view name) {
  CloseFile();
  g_last_failure = {};
  FileSystem& files = *CurrentDevices().files;
  std::filesystem::path path = FindFile(name);
  int opened = 0;
  if (path.empty()) {
    path = g_folder / std::filesystem::path(name);
    opened = files.Create(path);
  } else {
    opened = files.Open(path);
  }
  FileHandle handle = KeepRegular(path, opened);
  if (!handle) return;
  g_file.kind = OpenKind::kRecord;
  g_file.handle = std::move(handle);
  g_file.path = path;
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
  const std::uint64_t start = static_cast<std::uint64_t>(number - 1) * kRecordLength;
  std::size_t filled = 0;
  while (filled < kRecordLength) {
    char* into = reinterpret_cast<char*>(record.data()) + filled;
    const std::int64_t got = ReadOnce(into, kRecordLength - filled, start + filled);
    if (got < 0) return Record{};
    if (got == 0) break;  // the rest lies beyond the end and stays zero
    filled += static_cast<std::size_t>(got);
  }
  return record;
}

void CloseFile() { g_file = OpenFile{}; }

void FailOnContent(std::string reason) { FailOn(g_file.path, kFailTypeMismatch, std::move(reason), true); }

const FileFailure& LastFileFailure() { return g_last_failure; }

}  // namespace keldora
