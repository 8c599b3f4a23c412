// The program starts quickly because it loads only what its screens need: the PDF libraries are
// the PDF helper's alone, as the dynamic sections of the two binaries record.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

// The libraries a binary names as needed, as readelf lists them.
std::set<std::string> NeededLibraries(const std::string& binary) {
  const std::string dynamic = RunCommand("readelf -d " + ShellQuoted(binary) + " 2>&1");
  const std::regex needed(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
  std::set<std::string> libraries;
  for (auto it = std::sregex_iterator(dynamic.begin(), dynamic.end(), needed); it != std::sregex_iterator(); ++it)
    libraries.insert((*it)[1]);
  return libraries;
}

bool NamesAny(const std::set<std::string>& libraries, const std::regex& pattern) {
  for (const std::string& library : libraries)
    if (std::regex_search(library, pattern)) return true;
  return false;
}

TEST(LinkedLibraries, TheProgramLeavesThePdfLibrariesToItsHelper) {
  const std::regex pdf_stack("^lib(cairo|pango|glib|gobject|harfbuzz|fontconfig|freetype|paper)");
  const std::set<std::string> program = NeededLibraries(KELDORA_BINARY);
  EXPECT_TRUE(NamesAny(program, std::regex("^libncursesw"))) << "readelf read the program";
  for (const std::string& library : program) EXPECT_FALSE(std::regex_search(library, pdf_stack)) << library;
  const std::set<std::string> helper = NeededLibraries(KELDORA_PDF_HELPER);
  EXPECT_TRUE(NamesAny(helper, std::regex("^libcairo"))) << "the helper draws with cairo";
  EXPECT_TRUE(NamesAny(helper, std::regex("^libpango")));
  EXPECT_FALSE(NamesAny(helper, std::regex("^libncurses|^libtinfo"))) << "and needs no terminal";
}

}  // namespace
}  // namespace keldora::testing
