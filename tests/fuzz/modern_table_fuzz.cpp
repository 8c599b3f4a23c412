// Any modern grades' file: it loads (a record cut short reads as zeros) into no more rows than
// the table has room for, and the grade list built over them finds each by its designation.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "files/files.h"
#include "fuzz_support.h"
#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "grades/grades.h"

using namespace keldora;

namespace {

fuzzing::MemoryFileSystem g_files;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::MakeDataFolder({"YOVAMODERN"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_files.Hold(std::string_view(reinterpret_cast<const char*>(data), size), 300);
  InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr, &g_files});
  CreateAlloyTable();
  try {
    LoadModernAlloyTable();
  } catch (const ProgramEnd&) {
  }
  CloseFile();
  SetFailureHandler(nullptr);
  if (ModernAlloyCount < 0 || ModernAlloyCount > kMostModernAlloys) std::abort();
  if (ModernAlloyCount > 0 && static_cast<std::size_t>(LastModernAlloy()) >= AlloyTable.size()) std::abort();
  BuildGradeList({});
  for (int row = FirstModernAlloy(); ModernAlloyCount > 0 && row <= LastModernAlloy(); ++row) {
    const GradeLookup lookup = FindGrade(AlloyAt(row).AisiType);
    if (lookup.grade != nullptr && !lookup.candidates.empty()) std::abort();
  }
  return 0;
}
