// The bash completion script, run by bash as it completes a command line of the real binary on
// the bundled data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/data_files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

// What the script offers for the last word of `words` (the words after the program's name, in
// bash's double quotes where a word is empty).
std::string Offered(const std::string& words) {
  const TempFolder capture;
  const fs::path script = fs::path(KELDORA_SOURCE_DIR) / "doc/keldora.bash-completion";
  const fs::path out = capture.path() / "out";
  const std::string command = "env -u KELDORA_UNITS KELDORA_DATA='" + RunFolder().string() +
                              "' bash -c 'source \"" + script.string() + "\"; COMP_WORDS=(\"" + KELDORA_BINARY +
                              "\" " + words + "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _keldora; " +
                              "echo \"${COMPREPLY[*]}\"' >'" + out.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << words;
  std::string offered = ReadBytes(out);
  if (!offered.empty() && offered.back() == '\n') offered.pop_back();
  return offered;
}

TEST(Completion, OffersCommandsOptionsShapesGradesAndDocuments) {
  const struct {
    std::string words;  // as bash splits them, the last one being completed
    std::string offered;
  } cases[] = {
      {"\"\"", "grades sheet compare weight xref search show export find crc -h --help -V --version"},
      {"sh", "sheet show"},
      {"sheet 17-", "17-4PH 17-7PH"},            // from the data folder: a classic and a modern grade
      {"sheet 17-4PH \"\"", ""},                   // one grade only
      {"compare 304 43", "430 431 439"},
      {"weight p", "plate pipe"},
      {"sheet SUS31", "SUS310S SUS312L SUS316 SUS316L SUS316Ti SUS317 SUS317L"},  // any standard's names
      {"xref 022Cr17", "022Cr17Ni12Mo2"},
      {"xref --", "--units --help --format --all"},
      {"weight plate 220", "2205"},
      {"weight plate 2205 1", ""},               // dimensions are typed
      {"weight h", "hex"},
      {"weight pipe 316L 2in sch4", "sch40s sch40"},  // a pipe's schedule after its size
      {"weight --pieces 4 pipe 316L 2in x", "xxs"},
      {"weight --p", "--pieces"},
      {"export --f", "--format"},
      {"find fam", "family"},                     // the keys of the records
      {"find --sort chrom", "chromium_pct"},
      {"crc --wa", "--washing"},
      {"crc --washing n", "none"},
      {"crc --sea \"\"", ""},                    // a distance is typed
      {"show --", "--units --help --list --raw"},
      {"search --c", "--count"},
      {"-- sh", "sheet show"},                   // a command's name after the end of the options
      {"-- sheet 17-4", "17-4PH"},
      {"search --units \"\"", "si us"},
      {"compare 304 316 --format j", "json"},
      {"show HIGH", "HIGHOXID.TXT HIGHSTR.TXT HIGHTEMP.TXT"},
  };
  for (const auto& test : cases) EXPECT_EQ(Offered(test.words), test.offered) << test.words;
}

}  // namespace
}  // namespace keldora::testing
