// The one folder the documents and the alloy file are read from, chosen at start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace keldora {

// Where the data may be.
struct DataFolderPlaces {
  std::optional<std::string> variable;  // KELDORA_DATA; unset or empty means nothing
  std::filesystem::path current;        // the folder the program was started in
  // The data folder of the installation the program is part of, found from where the program
  // is, so an installation under any prefix finds its own.
  std::filesystem::path installed;
  // The data folder of the prefix the build was configured for, for a program copied out of
  // its installation; none when it is the same folder.
  std::filesystem::path configured;
};

// The chosen folder, absolute; or, when none qualifies, an empty folder and the reason as one
// line for standard error.
struct DataFolderChoice {
  std::filesystem::path folder;
  std::string problem;
};

// KELDORA_DATA when it is set, which must then name an existing folder; else the current
// folder when it holds the alloy file, YOVADATA; else the installed folder when it exists;
// else the configured one when that exists. The folder chosen must be one the user may read
// (list and open files in); otherwise it is refused, and the reason says so.
// Looks only: creates nothing and leaves the files layer's data folder as it was.
DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places);

// The places of this run: the environment, the current folder, the folder found from the
// program's own place and the one fixed when the build was configured.
DataFolderPlaces DataFolderPlacesOfThisRun();

// share/keldora beside the folder of the running program (/usr/share/keldora for /usr/bin);
// empty when the program cannot tell where it is.
std::filesystem::path InstalledDataFolder();
// The data folder of the prefix the build was configured for.
std::filesystem::path ConfiguredDataFolder();

}  // namespace keldora
