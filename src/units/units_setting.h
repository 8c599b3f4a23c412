// The units setting: chosen by KELDORA_UNITS=si|us, switched by the units key, and remembered
// between runs in a small settings file. Owns CurrentUnits.
//
// The settings file is text, one setting a line as "name = value"; blank lines and lines that
// start with '#' are skipped. Its only setting is "units", "si" or "us". A file that cannot be
// read or holds anything else is damaged: it is reported once and ignored as a whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace keldora {

// $XDG_CONFIG_HOME/keldora/settings, or ~/.config/keldora/settings when XDG_CONFIG_HOME is
// unset, empty or not an absolute path; empty when HOME is needed and unset.
std::filesystem::path SettingsFilePath();

struct UnitsSources {
  std::optional<std::string> variable;   // KELDORA_UNITS; unset or empty means nothing
  std::filesystem::path settings_file;   // empty: there is none
};
UnitsSources UnitsSourcesOfThisRun();

// Sets CurrentUnits: US, over it the settings file's choice, over that the variable's. A
// damaged settings file and a variable that is neither "si" nor "us" are each left as one
// exit note (base/exit_notes.h) and ignored. Remembers the file for SwitchUnits.
void LoadUnitsSetting(const UnitsSources& sources);

// The units key: the other units from now on, remembered in the settings file, which is
// replaced whole (written beside its name and renamed into place); the file's other lines are
// kept. A file that cannot be written leaves one exit note per run; the switch holds anyway.
void SwitchUnits();

}  // namespace keldora
