// Where the program reads its data from: the order of the places, and what it says when
// there is none.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data_folder.h"
#include "app/program_files.h"
#include "files/files.h"
#include "support/data_files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
  return names;
}

// A tree with the folder the program starts in, an installed folder and another folder.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(Current());
    fs::create_directory(Installed());
    fs::create_directory(Other());
    tree_.Write("a-file", "");
  }
  fs::path Current() const { return tree_.path() / "current"; }
  fs::path Installed() const { return tree_.path() / "installed"; }
  fs::path Other() const { return tree_.path() / "other"; }
  fs::path BesideProgram() const { return tree_.path() / "prefix/share/keldora"; }
  static void Put(const fs::path& folder, const std::string& name) { std::ofstream(folder / name).put('x'); }
  DataFolderChoice Choose(std::optional<std::string> variable, bool installed = true) const {
    return ChooseDataFolder(
        {std::move(variable), Current(), installed ? Installed() : tree_.path() / "none", BesideProgram()});
  }
  TempFolder tree_;
};

TEST_F(DataFolderTest, PlacesAreTakenInOrder) {
  struct Case {
    const char* what;
    std::optional<std::string> variable;
    std::vector<std::string> current_files;
    fs::path expected;
  };
  const Case cases[] = {
      {"the variable first, whatever the current folder holds", Other().string(), {"YOVADATA"}, Other()},
      {"an empty variable counts as unset", "", {"YOVADATA"}, Current()},
      {"the current folder when it holds the alloy file", std::nullopt, {"YOVADATA"}, Current()},
      {"in any letter case", std::nullopt, {"yovadata"}, Current()},
      {"a file named like a document does not count", std::nullopt, {"Silver.txt", "ECONOMIC.TXT"}, Installed()},
      {"nor a page", std::nullopt, {"Select2.TXT"}, Installed()},
      {"nor other files", std::nullopt, {"notes.txt", "YOVADATA.bak"}, Installed()},
      {"the installed folder when the current one is empty", std::nullopt, {}, Installed()},
  };
  const Case moved[] = {
      {"beside the program when the installed folder is not there", std::nullopt, {}, BesideProgram()},
      {"the current folder still comes first", std::nullopt, {"YOVADATA"}, Current()},
  };
  const auto check = [this](const auto& table, bool installed) {
    for (const Case& c : table) {
      SCOPED_TRACE(c.what);
      fs::remove_all(Current());
      fs::create_directory(Current());
      for (const std::string& name : c.current_files) Put(Current(), name);
      const DataFolderChoice choice = Choose(c.variable, installed);
      EXPECT_EQ(choice.folder, c.expected);
      EXPECT_EQ(choice.problem, "");
    }
  };
  check(cases, true);
  fs::create_directories(BesideProgram());
  check(moved, false);
  const Case both[] = {{"the installed folder before the one beside the program", std::nullopt, {}, Installed()}};
  check(both, true);
}

TEST_F(DataFolderTest, NoFolderIsOneLineNamingWhatWasTried) {
  const struct {
    std::optional<std::string> variable;
    std::string problem;
  } cases[] = {
      {(tree_.path() / "missing").string(), "KELDORA_DATA=" + (tree_.path() / "missing").string() + ": no such folder"},
      {(tree_.path() / "a-file").string(), "KELDORA_DATA=" + (tree_.path() / "a-file").string() + ": not a folder"},
      {std::nullopt, "no data found: " + Current().string() +
                         " holds no YOVADATA, there is no folder " +
                         (tree_.path() / "none").string() + " nor " + BesideProgram().string() +
                         ", and KELDORA_DATA is not set (see keldora --help)"},
  };
  SetDataFolder(Other());
  const std::vector<std::string> before = Entries(tree_.path());
  for (const auto& c : cases) {
    const DataFolderChoice choice = Choose(c.variable, false);
    EXPECT_EQ(choice.folder, fs::path());
    EXPECT_EQ(choice.problem, c.problem);
  }
  // An installation in its own prefix finds the installed folder beside the program too: it
  // is named once (the same folder, however written).
  const DataFolderChoice same =
      ChooseDataFolder({std::nullopt, Current(), tree_.path() / "none", tree_.path() / "none/"});
  EXPECT_EQ(same.problem, "no data found: " + Current().string() +
                              " holds no YOVADATA, there is no folder " +
                              (tree_.path() / "none").string() + ", and KELDORA_DATA is not set (see keldora --help)");
  EXPECT_EQ(Entries(tree_.path()), before) << "looking creates nothing";
  EXPECT_EQ(DataFolder(), Other()) << "and leaves the files layer's folder alone";
  SetDataFolder(".");
}

TEST_F(DataFolderTest, RelativeFoldersBecomeAbsolute) {
  const fs::path started = fs::current_path();
  fs::current_path(tree_.path());
  const DataFolderChoice named = Choose("other/");
  const DataFolderChoice current = ChooseDataFolder({std::nullopt, ".", "installed", {}});
  fs::current_path(started);
  EXPECT_EQ(named.folder, Other());
  EXPECT_EQ(current.folder, Installed());
}

// The list the current folder is judged by is the menus' own: every bundled document is one
// of the program's files, and the program's files are all bundled.
TEST(ProgramFiles, AreTheBundledDataSet) {
  std::vector<std::string> listed;
  for (const std::string_view name : ProgramFiles()) listed.emplace_back(name);
  for (const std::string& name : listed) EXPECT_FALSE(FindFile(RunFolder(), name).empty()) << name;
  for (const fs::path& document : BundledDocuments()) {
    const std::string name = document.filename().string();
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name << " is opened by no menu";
  }
}

}  // namespace
}  // namespace keldora::testing
