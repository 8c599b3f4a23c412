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
  std::filesystem::path installed;      // the data folder of the installation
  // The same folder found from where the program is, for an installation staged or moved to
  // another prefix (`cmake --install --prefix`); none when unknown.
  std::filesystem::path beside_program;
};

// The chosen folder, absolute; or, when none qualifies, an empty folder and the reason as one
// line for standard error.
struct DataFolderChoice {
  std::filesystem::path folder;
  std::string problem;
};

// KELDORA_DATA when it is set, which must then name an existing folder; else the current
// folder when it holds any of the program's files; else the installed folder when it exists;
// else the one beside the program when that exists. The folder chosen must be one the user
// may read (list and open files in); otherwise it is refused, and the reason says so.
// Looks only: creates nothing and leaves the files layer's data folder as it was.
DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places);

// The places of this run: the environment, the current folder, the folder fixed at build time
// and the one found from the program's own place.
DataFolderPlaces DataFolderPlacesOfThisRun();

}  // namespace keldora
