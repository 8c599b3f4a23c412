// The folders of src/ are layers: each includes only its own headers and those of the layers
// below it, and only the terminal code includes curses. The libraries enforce most of it; this
// also catches what they cannot: a path that climbs out with "../" and the system's curses.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each library's folder and the folders of the libraries it links directly, as the build links
// them ("folder: linked linked"); what a folder may include is the closure of these.
std::map<std::string, std::set<std::string>> ReadLinks() {
  std::map<std::string, std::set<std::string>> links;
  std::istringstream lines(ReadAll(KELDORA_LAYER_LINKS));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream linked(line.substr(colon + 1));
    std::set<std::string>& folders = links[line.substr(0, colon)];
    for (std::string folder; linked >> folder;) folders.insert(folder);
  }
  return links;
}

const std::map<std::string, std::set<std::string>> kLinks = ReadLinks();

std::set<std::string> Allowed(const std::string& folder) {
  std::set<std::string> allowed{folder};
  for (const std::string& linked : kLinks.at(folder)) allowed.merge(Allowed(linked));
  return allowed;
}

TEST(Layering, EachFolderIncludesOnlyItsOwnAndLowerLayers) {
  const fs::path source = fs::path(KELDORA_SOURCE_DIR) / "src";
  const std::regex quoted(R"re(#include\s+"([^"]*)")re");
  const std::regex curses(R"re(#include\s+<n?(curses|term|ncursesw/[a-z]+)\.h>)re");
  for (const auto& [folder, links] : kLinks) {
    const std::set<std::string> allowed = Allowed(folder);
    for (const auto& entry : fs::directory_iterator(source / folder)) {
      const std::string text = ReadAll(entry.path());
      const std::string name = entry.path().filename().string();
      for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
        const std::string included = (*it)[1];
        const std::string included_folder = included.substr(0, included.find('/'));
        EXPECT_TRUE(included.find('/') != std::string::npos && allowed.count(included_folder) == 1)
            << folder << "/" << name << " includes \"" << included << "\"";
      }
      EXPECT_TRUE(folder == "terminal" || !std::regex_search(text, curses))
          << folder << "/" << name << " includes curses";
    }
  }
}

// The grade model serves the screens, the printouts and the commands alike, so it must not
// need a screen: nothing of the kit or the console, let alone the terminal.
TEST(Layering, TheGradeModelAndTheUnitsLieBelowTheScreens) {
  for (const std::string folder : {"grades", "units", "corrosion_class"}) {
    const std::set<std::string> allowed = Allowed(folder);
    for (const std::string screen : {"kit", "console", "terminal", "alloys"})
      EXPECT_EQ(allowed.count(screen), 0u) << folder << " reaches " << screen;
  }
  EXPECT_EQ(Allowed("units"), (std::set<std::string>{"units", "base"}));
}

TEST(Layering, EveryFolderOfTheSourcesIsALayer) {
  for (const auto& entry : fs::directory_iterator(fs::path(KELDORA_SOURCE_DIR) / "src")) {
    if (!entry.is_directory()) continue;
    EXPECT_EQ(kLinks.count(entry.path().filename().string()), 1u) << entry.path();
  }
}

}  // namespace
}  // namespace keldora::testing
