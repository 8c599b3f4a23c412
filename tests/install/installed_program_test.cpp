// The program installed by `cmake --install` into a prefix of its own, as a user meets it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/data_files.h"
#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kPrefix = KELDORA_TEST_PREFIX;

TEST(InstalledProgram, HasItsFilesWhereTheSystemLooks) {
  struct stat binary {};
  ASSERT_EQ(::stat((kPrefix / "bin/keldora").c_str(), &binary), 0);
  EXPECT_TRUE(binary.st_mode & S_IXOTH) << "runs for every user";
  const fs::path data = kPrefix / "share/keldora";
  EXPECT_EQ(fs::file_size(data / "YOVADATA"), 27u * 512u);
  EXPECT_EQ(fs::file_size(data / "YOVAMODERN"), 19u * 512u);
  EXPECT_EQ(fs::file_size(data / "designations.tsv"), fs::file_size(fs::path(KELDORA_DATA_DIR) / "designations.tsv"));
  for (const fs::path& document : BundledDocuments())
    EXPECT_EQ(fs::file_size(data / document.filename()), fs::file_size(document)) << document;
  EXPECT_TRUE(fs::is_regular_file(kPrefix / "share/man/man1/keldora.1"));
  EXPECT_TRUE(fs::is_regular_file(kPrefix / "share/doc/keldora/README.md"));
  EXPECT_TRUE(fs::is_regular_file(kPrefix / "share/bash-completion/completions/keldora"));
  EXPECT_TRUE(fs::is_regular_file(kPrefix / "share/doc/keldora/copyright"));
  struct stat helper {};
  ASSERT_EQ(::stat((kPrefix / "libexec/keldora/keldora-pdf").c_str(), &helper), 0) << "the PDF helper";
  EXPECT_TRUE(helper.st_mode & S_IXOTH);
}

// The installed program finds its PDF helper from its own place, under a prefix it was not
// configured for.
TEST(InstalledProgram, PrintsPdfThroughItsInstalledHelper) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempFolder elsewhere, prints;
  TmuxSession terminal(elsewhere.path(), (kPrefix / "bin/keldora").string(),
                       {"KELDORA_DATA=", "KELDORA_PRINTER=" + ShellQuoted(prints.path().string())});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  terminal.SendKeys({"c"});
  ASSERT_TRUE(terminal.WaitFor("rint")) << terminal.Debug();
  terminal.SendKeys({"p"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  terminal.SendKeys({"q"});
  ASSERT_TRUE(terminal.WaitForExit()) << terminal.Debug();
  std::vector<fs::path> written;
  for (const auto& entry : fs::directory_iterator(prints.path())) written.push_back(entry.path());
  ASSERT_EQ(written.size(), 1u);
  EXPECT_TRUE(written[0].string().ends_with(" CATEGORIES OF STAINLESS STEEL.pdf")) << written[0];
  EXPECT_EQ(ReadBytes(written[0]).substr(0, 5), "%PDF-");
}

// Started from a folder without data, it reads the installed folder and writes nothing where
// it was started.
TEST(InstalledProgram, StartedElsewhereListsTheAlloys) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempFolder elsewhere;
  TmuxSession terminal(elsewhere.path(), (kPrefix / "bin/keldora").string(), {"KELDORA_DATA="});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  terminal.SendKeys({"j"});
  ASSERT_TRUE(terminal.WaitFor("Select Alloy, or 0 to End")) << terminal.Debug();
  const std::vector<std::string> rows = terminal.Capture();
  ASSERT_GE(rows.size(), 12u);
  std::vector<std::string> listed;
  for (std::size_t row = 5; row < 12; ++row)
    for (std::size_t column = 1; column + 5 <= rows[row].size(); column += 20) {
      std::string designation = rows[row].substr(column, 5);
      designation.erase(designation.find_last_not_of(' ') + 1);
      if (!designation.empty()) listed.push_back(designation);
    }
  const std::vector<std::string> expected = {
      "201", "202", "301", "302", "303", "303Se", "304", "304L", "305", "309", "310", "316", "316L", "317",
      "321", "347", "405", "409", "430", "446", "410", "416", "416Se", "420", "431", "440C", "17-4P"};
  EXPECT_EQ(listed, expected) << terminal.Debug();
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  terminal.SendKeys({"q"});
  ASSERT_TRUE(terminal.WaitForExit()) << terminal.Debug();
  EXPECT_EQ(terminal.ExitStatus(), 0);
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

}  // namespace
}  // namespace keldora::testing
