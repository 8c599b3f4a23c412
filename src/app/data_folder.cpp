#include "app/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "grades/alloy_record_layout.h"
#include "base/shell_word.h"
#include "files/files.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;

// Absolute and without a trailing separator, as messages show it.
fs::path Absolute(const fs::path& folder) {
  std::error_code error;
  fs::path absolute = fs::absolute(folder, error).lexically_normal();
  if (error) return folder;
  if (!absolute.has_filename() && absolute.has_relative_path()) absolute = absolute.parent_path();
  return absolute;
}

// Looked up as the program will look it up: by name, without regard to case. Only the alloy
// file marks a data folder: a folder of the user's that holds a file named like a document
// ("Silver.txt") is no data folder, and taking it would put an empty alloy file there.
bool HoldsAlloyFile(const fs::path& folder) { return !FindFile(folder, kAlloyFileName).empty(); }

// "" for a folder whose files can be listed and opened, otherwise why they cannot.
std::string WhyUnreadable(const fs::path& folder) {
  if (::access(folder.c_str(), R_OK | X_OK) == 0) return {};
  if (errno == EACCES || errno == EPERM) return "permission denied";
  std::string reason = std::generic_category().message(errno);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] + 32);
  return reason;
}

DataFolderChoice FromVariable(const std::string& value) {
  const fs::path folder = Absolute(value);
  std::error_code error;
  const std::string named = "KELDORA_DATA=" + ShellWord(value) + ": ";
  if (fs::is_directory(folder, error)) {
    const std::string unreadable = WhyUnreadable(folder);
    return unreadable.empty() ? DataFolderChoice{folder, {}} : DataFolderChoice{{}, named + unreadable};
  }
  if (error && error != std::errc::no_such_file_or_directory) return {{}, named + error.message()};
  return {{}, named + (fs::exists(folder, error) ? "not a folder" : "no such folder")};
}

DataFolderChoice FirstDataFolder(const DataFolderPlaces& places) {
  const fs::path current = Absolute(places.current);
  if (HoldsAlloyFile(current)) return {current, {}};
  const fs::path installed = Absolute(places.installed);
  std::error_code error;
  if (fs::is_directory(installed, error)) return {installed, {}};
  std::string tried = ShellWord(installed.string());
  if (!places.configured.empty()) {
    const fs::path configured = Absolute(places.configured);
    if (fs::is_directory(configured, error)) return {configured, {}};
    if (configured != installed) tried += " nor " + ShellWord(configured.string());
  }
  return {{},
          "no data found: " + ShellWord(current.string()) +
              " holds no YOVADATA, there is no folder " +
              tried + ", and KELDORA_DATA is not set (see keldora --help)"};
}

}  // namespace

// A folder that is there but cannot be read is refused now, before the screen, and not by the
// first file that then fails to open.
DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places) {
  if (places.variable && !places.variable->empty()) return FromVariable(*places.variable);
  DataFolderChoice choice = FirstDataFolder(places);
  if (choice.folder.empty()) return choice;
  if (const std::string unreadable = WhyUnreadable(choice.folder); !unreadable.empty())
    return {{}, "data folder " + ShellWord(choice.folder.string()) + ": " + unreadable};
  return choice;
}

DataFolderPlaces DataFolderPlacesOfThisRun() {
  DataFolderPlaces places;
  if (const char* variable = std::getenv("KELDORA_DATA")) places.variable = variable;
  std::error_code error;
  places.current = fs::current_path(error);
  if (error) places.current = ".";
  places.installed = InstalledDataFolder();
  places.configured = ConfiguredDataFolder();
  if (places.installed.empty()) places.installed = places.configured;
  if (places.configured == places.installed) places.configured.clear();
  return places;
}

fs::path InstalledDataFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (program.parent_path() / KELDORA_DATA_FROM_PROGRAM).lexically_normal();
}

fs::path ConfiguredDataFolder() { return KELDORA_CONFIGURED_DATA; }

}  // namespace keldora
