// Text files and record files in the data folder, names found without regard to case.
// At most one file is open at a time. Only regular files (links followed) are opened: a
// folder, FIFO or device is refused at once with failure 53, without waiting on it. Every
// read of the disk notices a stop signal (it ends the program); a read broken off by any
// other signal is done again.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "devices/devices.h"
#include "files/folder_listing.h"

namespace keldora {

inline constexpr std::size_t kRecordLength = 512;
using Record = std::array<std::uint8_t, kRecordLength>;

// The folder names are looked up in; the current folder unless set.
void SetDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& DataFolder();

// The path of the file in `folder` whose name matches without regard to case, or "" when
// none does: the name as given when it is there (one stat), otherwise from the folder's
// listing (files/folder_listing.h), so a lookup never walks the folder on its own.
std::filesystem::path FindFile(const std::filesystem::path& folder, std::string_view name);
// The same in the data folder.
std::filesystem::path FindFile(std::string_view name);

// A file that keeps its path, identity, size and time of change is taken as unchanged.
struct FileStamp {
  std::filesystem::path path;
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, seconds = 0, nanoseconds = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of a regular file found by FindFile; none for anything else. Raises no failure.
std::optional<FileStamp> StampOfFile(std::string_view name);

inline constexpr std::uint64_t kWholeFile = std::numeric_limits<std::uint64_t>::max();

// Failure 53 when the file is missing, not a regular file, or may not be read. The file reads
// as if it ended after `read_limit` bytes, so a reader that needs only its beginning never
// waits for the rest.
void OpenTextFile(std::string_view name, std::uint64_t read_limit = kWholeFile);
// As OpenTextFile, reading the bytes the file holds at the open: it reads as if it ended after
// its size then, so what is written to it meanwhile (a printout appended to it, say) is never
// read. A file that reports no size (as many under /proc do) reads up to `unsized_limit` bytes.
void OpenTextFileAsItIs(std::string_view name, std::uint64_t unsized_limit);

// What is known of the open file; an empty path when none is open.
struct OpenFileFacts {
  std::filesystem::path path;
  FileIdentity identity;
  // It reported no size, was read up to its limit and held more: its reader did not get all.
  bool cut = false;
};
OpenFileFacts FactsOfOpenFile();

// A CR ends a line (an LF right after it goes with it), code 26 ends the file, and a last line
// without an end is a line. Lines of any length are read in parts, in bounded memory.
struct LinePart {
  std::string text;
  bool line_ended = true;  // the line's end came with this part
};
// Up to `most` further characters of the line being read, or of the next line when the last
// part ended its line (with `most` 0 it moves on only past a line end right there). Failure
// 62 when a next line is asked for and none is left.
LinePart ReadLinePart(std::size_t most);
// The rest of the line being read, or the next line, without its end; at most `keep`
// characters of it are returned and the rest is read past without being held.
std::string ReadTextLine(std::size_t keep);
bool AtEndOfFile();

// Opens an existing regular file for reading, or creates it empty when nothing has its name
// (never through a link); failure 53 as for OpenTextFile, and when it cannot be created.
// Records are kRecordLength bytes.
void OpenRecordFile(std::string_view name);
// Record n from 1; the part beyond the end of the file reads as zero bytes. Failure 52
// when no record file is open.
Record ReadRecord(int number);

void CloseFile();

// What the open file holds is not what it must be: raises failure 13 about it, with the
// reason, which starts with "is " ("is damaged (line 4: ...)"), as a failed read would.
void FailOnContent(std::string reason);

// The file the last failed file operation was about and what was wrong with it, for the note
// the program leaves when a failure ends it; `failure` is 0 after an open that went well.
struct FileFailure {
  int failure = 0;              // the number raised
  std::filesystem::path path;   // the file, as looked up in the data folder
  std::string reason;           // "is a FIFO", "no such file or directory", "permission denied", ...
  // The reason says more than the failure's number: the file is there but of the wrong kind,
  // or may not be read (or, missing, created).
  bool reason_named = false;
};
const FileFailure& LastFileFailure();

}  // namespace keldora
