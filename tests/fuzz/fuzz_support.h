// What the harnesses share: one file held in memory behind the file system device, a data
// folder for its name to be found in, scripted keys and a fixed clock.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "devices/devices.h"
#include "files/files.h"

namespace keldora::fuzzing {

// Every file opened is the same bytes, handed out `piece` bytes at most per read.
class MemoryFileSystem : public FileSystem {
 public:
  void Hold(std::string_view bytes, std::size_t piece) {
    bytes_ = bytes;
    piece_ = std::max<std::size_t>(piece, 1);
  }
  int Open(const std::filesystem::path&) override { return 0; }
  int Create(const std::filesystem::path&) override { return 0; }
  int Stat(int, FileKind& kind) override {
    kind = FileKind::kRegular;
    return 0;
  }
  std::int64_t Read(int, char* into, std::size_t size, std::uint64_t offset) override {
    if (offset >= bytes_.size()) return 0;
    const std::size_t count = std::min({size, piece_, bytes_.size() - static_cast<std::size_t>(offset)});
    std::memcpy(into, bytes_.data() + offset, count);
    return static_cast<std::int64_t>(count);
  }
  void Close(int) override {}

 private:
  std::string_view bytes_;
  std::size_t piece_ = 1;
};

// A temporary data folder in which the named files exist (empty: their bytes come from the
// memory file system), removed at exit.
inline void MakeDataFolder(std::initializer_list<const char*> names) {
  static std::filesystem::path folder;
  std::string pattern = (std::filesystem::temp_directory_path() / "keldora-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  folder = pattern;
  for (const char* name : names) std::ofstream(folder / name).close();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  SetDataFolder(folder);
}

struct ScriptEnded {};

class ScriptKeyboard : public Keyboard {
 public:
  std::deque<std::string> keys;
  void Type(std::string_view text) {
    for (const char c : text) keys.emplace_back(1, c);
  }
  KeyEvent WaitForKey(int) override {
    if (keys.empty()) throw ScriptEnded{};
    std::string key = std::move(keys.front());
    keys.pop_front();
    return key;
  }
};

class FixedClock : public Clock {
 public:
  LocalTime Now() override { return {2026, 12, 22, 9, 30, 0, 0}; }
};

}  // namespace keldora::fuzzing
