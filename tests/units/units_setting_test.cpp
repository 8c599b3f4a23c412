// The units setting: the settings file, KELDORA_UNITS over it, and the units key that rewrites
// the file; a damaged file or variable is reported once and ignored.
#include "units/units_setting.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/exit_notes.h"
#include "support/data_files.h"
#include "support/program_harness.h"
#include "units/unit_system.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

struct LoadCase {
  const char* what;
  std::optional<std::string> file;      // the settings file's bytes; none: no file
  std::optional<std::string> variable;  // KELDORA_UNITS
  UnitSystem units;
  std::string note;  // the one exit note, after the file's path; "" for none
};

const LoadCase kLoadCases[] = {
    {"nothing set", std::nullopt, std::nullopt, UnitSystem::kUs, ""},
    {"the file", "units = si\n", std::nullopt, UnitSystem::kSi, ""},
    {"comments, blank lines, CR LF, no blanks", "# mine\r\n\r\nunits=us\r\n", std::nullopt, UnitSystem::kUs, ""},
    {"an empty file", "", std::nullopt, UnitSystem::kUs, ""},
    {"the variable over the file", "units = us\n", "si", UnitSystem::kSi, ""},
    {"the variable in capitals with blanks", std::nullopt, " SI ", UnitSystem::kSi, ""},
    {"an empty variable is unset", "units = si\n", "", UnitSystem::kSi, ""},
    {"a wrong variable", "units = si\n", "metric", UnitSystem::kSi, "KELDORA_UNITS=metric: neither si nor us; ignored"},
    {"a long wrong variable is cut", std::nullopt, std::string(100000, 'x'), UnitSystem::kUs,
     "KELDORA_UNITS=" + std::string(64, 'x') + "... (100000 bytes): neither si nor us; ignored"},
    {"a wrong value", "units = metric\n", std::nullopt, UnitSystem::kUs,
     ": line 1: units must be si or us, not \"metric\"; the file is ignored"},
    {"an unknown setting", "units = si\ncolour = blue\n", std::nullopt, UnitSystem::kUs,
     ": line 2: unknown setting \"colour\"; the file is ignored"},
    {"a line without =", "# mine\nunits si\n", std::nullopt, UnitSystem::kUs,
     ": line 2: not \"name = value\"; the file is ignored"},
    {"a binary file", std::string("units = si\n\0\x01", 13), std::nullopt, UnitSystem::kUs,
     ": not a text file; the file is ignored"},
    {"a damaged file under a variable", "units: si\n", "si", UnitSystem::kSi,
     ": line 1: not \"name = value\"; the file is ignored"},
};

TEST(UnitsSetting, FileThenVariableEachDamagedOneReportedOnceAndIgnored) {
  for (const LoadCase& test : kLoadCases) {
    SCOPED_TRACE(test.what);
    const TempFolder folder;
    const fs::path file = folder.path() / "keldora" / "settings";
    if (test.file) {
      fs::create_directories(file.parent_path());
      folder.Write("keldora/settings", *test.file);
    }
    TakeExitNotes();
    CurrentUnits = OtherUnits(test.units);
    LoadUnitsSetting({test.variable, file});
    EXPECT_EQ(CurrentUnits, test.units);
    const std::vector<std::string> notes = TakeExitNotes();
    if (test.note.empty()) {
      EXPECT_TRUE(notes.empty()) << notes.front();
    } else {
      const std::string expected = test.note.starts_with(":") ? file.string() + test.note : test.note;
      EXPECT_EQ(notes, std::vector<std::string>{expected});
    }
  }
}

TEST(UnitsSetting, AFolderInPlaceOfTheFileIsDamaged) {
  const TempFolder folder;
  const fs::path file = folder.path() / "settings";
  fs::create_directory(file);
  TakeExitNotes();
  LoadUnitsSetting({std::nullopt, file});
  EXPECT_EQ(CurrentUnits, UnitSystem::kUs);
  EXPECT_EQ(TakeExitNotes(), std::vector<std::string>{file.string() + ": not a regular file; the file is ignored"});
}

TEST(UnitsSetting, TheKeyRewritesTheFileWholeKeepingItsComments) {
  const TempFolder folder;
  const fs::path file = folder.path() / "keldora" / "settings";
  LoadUnitsSetting({std::nullopt, file});
  SwitchUnits();
  EXPECT_EQ(CurrentUnits, UnitSystem::kSi);
  EXPECT_EQ(ReadBytes(file), "# Keldora settings; the units key rewrites this file.\nunits = si\n");
  folder.Write("keldora/settings", "# mine\n\nunits = si\n");
  SwitchUnits();
  EXPECT_EQ(CurrentUnits, UnitSystem::kUs);
  EXPECT_EQ(ReadBytes(file), "# mine\n\nunits = us\n");
  // Written beside its name and renamed into place: nothing else is left in the folder.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"settings"});
  EXPECT_TRUE(TakeExitNotes().empty());
}

TEST(UnitsSetting, ADamagedFileIsReplacedByTheKey) {
  const TempFolder folder;
  folder.Write("settings", std::string("\0\0garbage", 9));
  LoadUnitsSetting({std::nullopt, folder.path() / "settings"});
  TakeExitNotes();
  SwitchUnits();
  EXPECT_EQ(ReadBytes(folder.path() / "settings"), "# Keldora settings; the units key rewrites this file.\nunits = si\n");
}

// The file at its largest size is read; a byte more and it is not a settings file.
TEST(UnitsSetting, TheFileAtItsLargestSizeIsReadAndNoLarger) {
  const std::string setting = "units = si\n";
  for (const std::size_t size : {std::size_t{64 * 1024}, std::size_t{64 * 1024 + 1}}) {
    SCOPED_TRACE(size);
    const TempFolder folder;
    folder.Write("settings", setting + "#" + std::string(size - setting.size() - 2, 'x') + "\n");
    ASSERT_EQ(fs::file_size(folder.path() / "settings"), size);
    TakeExitNotes();
    LoadUnitsSetting({std::nullopt, folder.path() / "settings"});
    const std::vector<std::string> notes = TakeExitNotes();
    if (size == 64 * 1024) {
      EXPECT_EQ(CurrentUnits, UnitSystem::kSi);
      EXPECT_TRUE(notes.empty()) << notes.front();
    } else {
      EXPECT_EQ(CurrentUnits, UnitSystem::kUs);
      EXPECT_EQ(notes, std::vector<std::string>{(folder.path() / "settings").string() +
                                                ": larger than a settings file can be; the file is ignored"});
    }
  }
}

fs::perms PermissionsOf(const fs::path& file) { return fs::status(file).permissions(); }

// A settings file kept elsewhere (a dotfiles folder) through a link stays so: the key writes
// the file the link leads to, with that file's permissions; a file keeps its own as well.
TEST(UnitsSetting, TheKeyWritesThroughALinkAndKeepsThePermissions) {
  const TempFolder folder;
  fs::create_directories(folder.path() / "dotfiles");
  fs::create_directories(folder.path() / "keldora");
  folder.Write("dotfiles/settings", "# mine\nunits = us\n");
  fs::permissions(folder.path() / "dotfiles/settings", fs::perms(0640));
  const fs::path link = folder.path() / "keldora" / "settings";
  fs::create_symlink("../dotfiles/settings", link);
  LoadUnitsSetting({std::nullopt, link});
  SwitchUnits();
  EXPECT_TRUE(TakeExitNotes().empty());
  ASSERT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../dotfiles/settings");
  EXPECT_EQ(ReadBytes(folder.path() / "dotfiles/settings"), "# mine\nunits = si\n");
  EXPECT_EQ(PermissionsOf(folder.path() / "dotfiles/settings"), fs::perms(0640));
  for (const char* place : {"dotfiles", "keldora"})
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / place), fs::directory_iterator()), 1) << place;

  const fs::path plain = folder.path() / "plain";
  folder.Write("plain", "# mine\nunits = us\n");
  fs::permissions(plain, fs::perms(0644));
  LoadUnitsSetting({std::nullopt, plain});
  SwitchUnits();
  EXPECT_EQ(ReadBytes(plain), "# mine\nunits = si\n");
  EXPECT_EQ(PermissionsOf(plain), fs::perms(0644));
}

// A link that leads nowhere is not replaced by a file: the note names it and where it leads.
TEST(UnitsSetting, ALinkThatLeadsNowhereIsRefusedByName) {
  const TempFolder folder;
  const fs::path link = folder.path() / "settings";
  fs::create_symlink("dotfiles/settings", link);
  LoadUnitsSetting({std::nullopt, link});
  TakeExitNotes();
  SwitchUnits();
  EXPECT_EQ(CurrentUnits, UnitSystem::kSi);
  EXPECT_EQ(TakeExitNotes(), std::vector<std::string>{"the units were not remembered: cannot write " + link.string() +
                                                      ": a link to dotfiles/settings, which cannot be reached "
                                                      "(no such file or directory)"});
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(folder.path() / "dotfiles"));
}

TEST(UnitsSetting, AFileThatCannotBeWrittenIsReportedOnceAndTheSwitchHolds) {
  const TempFolder folder;
  folder.Write("keldora", "a file where the folder should be");
  const fs::path file = folder.path() / "keldora" / "settings";
  LoadUnitsSetting({std::nullopt, file});
  EXPECT_EQ(TakeExitNotes(), std::vector<std::string>{file.string() + ": not a directory; the file is ignored"});
  SwitchUnits();
  EXPECT_EQ(CurrentUnits, UnitSystem::kSi);
  SwitchUnits();
  EXPECT_EQ(CurrentUnits, UnitSystem::kUs);
  const std::vector<std::string> notes = TakeExitNotes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_TRUE(notes[0].starts_with("the units were not remembered: cannot create " + file.parent_path().string()))
      << notes[0];
}

TEST(UnitsSetting, FileLiesUnderTheConfigurationFolder) {
  struct Case {
    std::optional<std::string> config, home;
    std::string path;
  };
  const Case cases[] = {
      {"/conf", "/home/u", "/conf/keldora/settings"},
      {std::nullopt, "/home/u", "/home/u/.config/keldora/settings"},
      {"", "/home/u", "/home/u/.config/keldora/settings"},
      {"relative", "/home/u", "/home/u/.config/keldora/settings"},  // not absolute: not used
      {std::nullopt, std::nullopt, ""},
  };
  const auto get = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> old_config = get("XDG_CONFIG_HOME");
  const std::optional<std::string> old_home = get("HOME");
  const auto set = [](const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  };
  for (const Case& test : cases) {
    set("XDG_CONFIG_HOME", test.config);
    set("HOME", test.home);
    EXPECT_EQ(SettingsFilePath().string(), test.path) << test.config.value_or("(unset)");
  }
  set("XDG_CONFIG_HOME", old_config);
  set("HOME", old_home);
}

// The whole program: the variable, the file, the key remembered for the next run, and a
// damaged file noted once for standard error.
TEST(UnitsSettingRun, VariableFileAndKeyChooseTheSheetsUnits) {
  const TempFolder config;
  const auto sheet_title = [&config](std::optional<std::string> variable, std::string_view keys) {
    ProgramRun run(RunFolder());
    run.ConfigHome(config.path());
    if (variable) run.UnitsVariable(*variable);
    run.Keys("j").Line("2205").Snap().Keys(keys).Snap().Run();
    return std::pair(run.ShotAt(0).Text(2, 17, 50), run.ShotAt(1).Text(2, 17, 50));
  };
  const std::string us = "             Keldora - Typical Values             ";
  const std::string si = "       Keldora - Typical Values in SI Units       ";
  EXPECT_EQ(sheet_title(std::nullopt, "0").first, us);
  EXPECT_EQ(sheet_title("si", "0").first, si);
  // U shows the same sheet in SI and remembers it: the next run starts in SI.
  EXPECT_EQ(sheet_title(std::nullopt, "u"), std::pair(us, si));
  EXPECT_EQ(ReadBytes(config.path() / "keldora" / "settings"),
            "# Keldora settings; the units key rewrites this file.\nunits = si\n");
  EXPECT_EQ(sheet_title(std::nullopt, "U"), std::pair(si, us));
  EXPECT_EQ(sheet_title("si", "0").first, si);
  EXPECT_EQ(sheet_title(std::nullopt, "0").first, us);
}

TEST(UnitsSettingRun, DamagedFileLeavesOneNoteAndUsUnits) {
  const TempFolder config;
  fs::create_directory(config.path() / "keldora");
  config.Write("keldora/settings", "units = kelvin\n");
  ProgramRun run(RunFolder());
  run.ConfigHome(config.path()).Keys("j").Line("2205").Snap().Keys("0").Keys("j").Line("304").Keys("0").Run();
  EXPECT_EQ(run.ShotAt(0).Text(2, 30, 24), "Keldora - Typical Values");
  EXPECT_EQ(run.ExitNotes(), std::vector<std::string>{(config.path() / "keldora" / "settings").string() +
                                                      ": line 1: units must be si or us, not \"kelvin\"; the file is ignored"});
}

}  // namespace
}  // namespace keldora::testing
