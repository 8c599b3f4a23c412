// Any settings file: it is taken or reported as damaged, and the units key then rewrites it so
// that it reads back, without a note, as the units it switched to.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/exit_notes.h"
#include "units/unit_system.h"
#include "units/units_setting.h"

using namespace keldora;

namespace {

std::filesystem::path g_file;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::filesystem::path folder;
  // In memory where there is such a folder: every rewrite is flushed to the disk.
  std::error_code error;
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = (base / "keldora-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  folder = pattern;
  g_file = folder / "settings";
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(g_file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
  LoadUnitsSetting({std::nullopt, g_file});
  TakeExitNotes();
  SwitchUnits();
  const UnitSystem switched = CurrentUnits;
  if (!TakeExitNotes().empty()) std::abort();  // a file in a folder of our own can be written
  CurrentUnits = OtherUnits(switched);
  LoadUnitsSetting({std::nullopt, g_file});
  if (CurrentUnits != switched || !TakeExitNotes().empty()) std::abort();
  return 0;
}
