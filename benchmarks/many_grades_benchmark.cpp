// The grade tables at any size: 1,000 to 10,000 synthetic modern grades, each with a row of
// designations, beside the bundled alloy file. Each case's time must grow in proportion to
// the count (Google Benchmark's "BigO" rows say how it grows): loading the tables and the grade
// list, listing them at the picker (a page of them), finding the last grade by its EN number,
// comparing three grades and exporting all of them (both commands load the tables first).
// The commands' output goes to /dev/null.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "alloy_source_table.h"
#include "alloys/alloy_picker.h"
#include "commands/grade_commands.h"
#include "console/screen.h"
#include "devices/devices.h"
#include "base/failure.h"
#include "files/files.h"
#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "grades/designations_file.h"
#include "grades/grade_names_file.h"
#include "grades/grades.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;

std::string Name(int k) { return "M" + std::to_string(k); }
std::string EnNumber(int k) { return "1." + std::to_string(10000 + k); }

// A folder of `count` grades, made once for each count and kept until the program ends.
fs::path FolderWith(int count) {
  static fs::path root = [] {
    char name[] = "/tmp/keldora-grades-XXXXXX";
    return fs::path(::mkdtemp(name));
  }();
  const fs::path folder = root / std::to_string(count);
  if (fs::exists(folder)) return folder;
  fs::create_directory(folder);
  fs::copy_file(fs::path(KELDORA_RUN_DIR) / "YOVADATA", folder / "YOVADATA");
  std::ofstream modern(folder / "YOVAMODERN", std::ios::binary);
  std::ofstream designations(folder / "designations.tsv", std::ios::binary);
  designations << "Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames\r\n";
  for (int k = 1; k <= count; ++k) {
    AlloyRow row;
    row.AisiType = Name(k);
    row.CommonName = "Synthetic " + std::to_string(k);
    row.Density = 0.29f;
    row.Chromium = 18;
    row.Nickel = 8;
    row.TensileStrength = 75000;
    const Record record = EncodeAlloyRecord(row);
    modern.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    designations << Name(k) << "\tS9" << k << "\t" << EnNumber(k) << "\tX" << k << "CrNi\t0.1\r\n";
  }
  return folder;
}

// A failure while the tables load is this benchmark's fault: say which, and stop.
void Fail(int number) {
  std::fprintf(stderr, "failure %d: %s %s\n", number, LastFileFailure().path.c_str(), LastFileFailure().reason.c_str());
  std::exit(1);
}

void Load() {
  SetFailureHandler(Fail);
  CreateAlloyTable();
  LoadAlloyTable();
  LoadModernAlloyTable();
  BuildGradeList(LoadDesignations(), LoadGradeNames());
}

void UseFolderOf(benchmark::State& state) { SetDataFolder(FolderWith(static_cast<int>(state.range(0)))); }

// The commands' output goes to /dev/null while one lives; the benchmark's own report is
// written between cases.
class QuietOutput {
 public:
  QuietOutput() {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  ~QuietOutput() {
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  QuietOutput(const QuietOutput&) = delete;
  QuietOutput& operator=(const QuietOutput&) = delete;

 private:
  int saved_ = -1;
};

void BM_Load(benchmark::State& state) {
  UseFolderOf(state);
  for (auto _ : state) Load();
  if (ModernAlloyCount != state.range(0)) state.SkipWithError("the grades did not load");
  state.SetComplexityN(state.range(0));
}

// Types "0" and ENTER at the picker's prompt.
class EndingKeys : public Keyboard {
 public:
  KeyEvent WaitForKey(int /*max_wait_ms*/) override {
    if (keys_.empty()) keys_ = {"0", "\r"};
    KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<std::string> keys_;
};

void BM_ListAtThePicker(benchmark::State& state) {
  UseFolderOf(state);
  Load();
  EndingKeys keys;
  InstallDevices({nullptr, &keys, nullptr, nullptr, nullptr, nullptr});
  ResetConsole();
  for (auto _ : state) {
    MenuChoice.clear();
    PickAlloy();
  }
  InstallDevices({});
  state.SetComplexityN(state.range(0));
}

void BM_FindTheLastByEnNumber(benchmark::State& state) {
  UseFolderOf(state);
  Load();
  const std::string wanted = EnNumber(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    GradeLookup found = FindGrade(wanted);  // not const: Google Benchmark 1.9 deprecates that form
    if (found.grade == nullptr) state.SkipWithError("not found");
    benchmark::DoNotOptimize(found);
  }
  state.SetComplexityN(state.range(0));
}

void BM_CompareCommand(benchmark::State& state) {
  UseFolderOf(state);
  const int count = static_cast<int>(state.range(0));
  const QuietOutput quiet;
  for (auto _ : state) RunCompare({Name(1), Name(count / 2), EnNumber(count)}, Format::kText);
  state.SetComplexityN(state.range(0));
}

void BM_ExportCommand(benchmark::State& state) {
  UseFolderOf(state);
  const QuietOutput quiet;
  for (auto _ : state) RunExport(Format::kCsv);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_Load)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAtThePicker)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindTheLastByEnNumber)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareCommand)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCommand)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldora
