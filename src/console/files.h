// Text files and record files in the data folder, names found without regard to case.
// At most one file is open at a time.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace keldora {

inline constexpr std::size_t kRecordLength = 512;
using Record = std::array<std::uint8_t, kRecordLength>;

// The folder names are looked up in; the current folder unless set.
void SetDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& DataFolder();

// The path of the file whose name matches without regard to case, or "" when none does.
std::filesystem::path FindFile(std::string_view name);

// Failure 53 when the file is missing.
void OpenTextFile(std::string_view name);
// The next line without its end; failure 62 when no line is left. A CR ends a line (an LF
// right after it goes with it), code 26 ends the file. Lines longer than kMaxTextLine are
// cut there and the rest of the line skipped, so memory stays bounded.
std::string ReadTextLine();
bool AtEndOfFile();
inline constexpr std::size_t kMaxTextLine = 32768;

// Opens an existing file for reading, or creates it empty when it is missing.
void OpenRecordFile(std::string_view name, std::size_t record_length = kRecordLength);
// Record n from 1; the part beyond the end of the file reads as zero bytes. Failure 52
// when no record file is open.
Record ReadRecord(int number);

void CloseFile();

// The name last handed to OpenTextFile or OpenRecordFile, as it was spelled there: the file a
// file failure is about.
const std::string& LastFileName();

}  // namespace keldora
