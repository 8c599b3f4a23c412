// The folders of src/ are layers: each includes only its own headers and those of the layers
// below it, and only the terminal code includes curses. The libraries enforce most of it; this
// also catches what they cannot: a path that climbs out with "../" and the system's curses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

// Each layer and the folders it may include from, itself first.
const struct {
  const char* folder;
  std::set<std::string> allowed;
} kLayers[] = {
    {"console", {"console"}},
    {"kit", {"kit", "console"}},
    {"documents", {"documents", "kit", "console"}},
    {"alloys", {"alloys", "documents", "kit", "console"}},
    {"tables", {"tables", "alloys", "documents", "kit", "console"}},
    {"weights", {"weights", "alloys", "kit", "console"}},
    {"search", {"search", "documents", "kit", "console"}},
    {"app", {"app", "search", "weights", "tables", "alloys", "documents", "kit", "console"}},
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Layering, EachFolderIncludesOnlyItsOwnAndLowerLayers) {
  const fs::path source = fs::path(KELDORA_SOURCE_DIR) / "src";
  const std::regex quoted(R"re(#include\s+"([^"]*)")re");
  const std::regex curses(R"re(#include\s+<n?(curses|term|ncursesw/[a-z]+)\.h>)re");
  for (const auto& layer : kLayers) {
    for (const auto& entry : fs::directory_iterator(source / layer.folder)) {
      const std::string text = ReadAll(entry.path());
      const std::string name = entry.path().filename().string();
      for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
        const std::string included = (*it)[1];
        const std::string folder = included.substr(0, included.find('/'));
        EXPECT_TRUE(included.find('/') != std::string::npos && layer.allowed.count(folder) == 1)
            << layer.folder << "/" << name << " includes \"" << included << "\"";
      }
      const bool terminal_code = std::string(layer.folder) == "console" && name.starts_with("terminal_");
      EXPECT_TRUE(terminal_code || !std::regex_search(text, curses))
          << layer.folder << "/" << name << " includes curses";
    }
  }
}

}  // namespace
}  // namespace keldora::testing
