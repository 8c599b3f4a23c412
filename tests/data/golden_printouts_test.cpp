// The bundled printouts, byte for byte, against files checked by reading them. When a change
// to the data or the layout is meant, rewrite the files with
//   KELDORA_UPDATE_GOLDEN=1 ctest --test-dir build -R GoldenPrintouts
// and read the difference (git diff tests/golden) before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "support/data_files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  const char* file;                          // in tests/golden
  std::vector<std::string> files;            // copied from the run folder
  std::function<void(ProgramRun&)> script;   // from the main menu to the printout
};

const GoldenCase kCases[] = {
    {"composition.prn", {"YOVADATA"}, [](ProgramRun& run) { run.Keys("e").Keys(" ").Keys("p"); }},
    {"categories.prn", {}, [](ProgramRun& run) { run.Keys("c").Keys("p"); }},
    {"scaling.prn", {"YOVADATA", "HIGHTEMP.TXT"}, [](ProgramRun& run) { run.Keys("g").Keys("p"); }},
    {"weight_table_304.prn", {"YOVADATA"}, [](ProgramRun& run) { run.Keys("t").Line("304").Keys("p"); }},
    {"data_sheet_304.prn", {"YOVADATA"}, [](ProgramRun& run) { run.Keys("j").Line("304").Keys("p"); }},
    // A modern grade on the US sheet, and the same sheet in SI units after the units key.
    {"data_sheet_2205.prn", {"YOVADATA", "YOVAMODERN", "designations.tsv", "minimums.tsv"},
     [](ProgramRun& run) { run.Keys("j").Line("2205").Keys("p"); }},
    {"data_sheet_2205_si.prn", {"YOVADATA", "YOVAMODERN", "designations.tsv", "minimums.tsv"},
     [](ProgramRun& run) { run.Keys("j").Line("2205").Keys("u").Keys("p"); }},
    {"weight_table_2205_si.prn", {"YOVADATA", "YOVAMODERN"},
     [](ProgramRun& run) { run.Keys("t").Line("2205").Keys("u").Keys("p"); }},
};

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out) << "cannot write " << path;
}

// The printer lines, split at CR LF, as UTF-8 with the controls shown, for failure messages.
std::vector<std::string> Readable(const std::string& bytes) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto code = static_cast<unsigned char>(bytes[i]);
    if (code == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.emplace_back();
      ++i;
    } else if (code < 32) {
      lines.back() += "<" + std::to_string(code) + ">";
    } else {
      lines.back() += Utf8Encode(Cp437ToUnicode(code));
    }
  }
  return lines;
}

// Empty when equal; otherwise the first line that differs, both ways.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return "";
  const std::vector<std::string> want = Readable(expected);
  const std::vector<std::string> got = Readable(actual);
  for (std::size_t n = 0; n < std::max(want.size(), got.size()); ++n) {
    const std::string w = n < want.size() ? want[n] : "(no line)";
    const std::string g = n < got.size() ? got[n] : "(no line)";
    if (w != g)
      return "printer line " + std::to_string(n + 1) + "\n  expected |" + w + "|\n  printed  |" + g + "|";
  }
  return "the same lines, different bytes";
}

bool Updating() {
  const char* update = std::getenv("KELDORA_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

TEST(GoldenPrintouts, BundledPrintoutsMatchTheirFilesByteForByte) {
  for (const GoldenCase& test : kCases) {
    SCOPED_TRACE(test.file);
    TempFolder folder;
    for (const std::string& name : test.files) folder.CopyFromRunFolder(name);
    ProgramRun run(folder.path());
    test.script(run);
    run.Run();
    ASSERT_FALSE(run.Printed().empty());
    const fs::path golden = fs::path(KELDORA_GOLDEN_DIR) / test.file;
    if (Updating()) {
      WriteBytes(golden, run.Printed());
      std::cout << "rewrote " << golden.string() << "\n";
      continue;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; KELDORA_UPDATE_GOLDEN=1 writes it";
    EXPECT_EQ(FirstDifference(ReadBytes(golden), run.Printed()), "");
  }
}

}  // namespace
}  // namespace keldora::testing
