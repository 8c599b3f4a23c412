#include "units/units_setting.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "base/excerpt.h"
#include "base/exit_notes.h"
#include "units/settings_file.h"
#include "units/unit_system.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnitsName = "units";
constexpr std::string_view kHeading = "# Keldora settings; the units key rewrites this file.";

fs::path g_settings_file;
bool g_write_failure_noted = false;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsSkipped(std::string_view line) {
  const std::string_view trimmed = Trimmed(line);
  return trimmed.empty() || trimmed.starts_with('#');
}

// Plain text: no control character but tab, carriage return and line feed.
bool IsPlainText(std::string_view text) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if ((code < 32 && c != '\t' && c != '\r' && c != '\n') || code == 127) return false;
  }
  return true;
}

// The units the file chooses, none when it chooses none; the problem when it is damaged.
std::optional<UnitSystem> UnitsInText(std::string_view text, std::string& problem) {
  if (!IsPlainText(text)) {
    problem = "not a text file";
    return std::nullopt;
  }
  std::optional<UnitSystem> units;
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsSkipped(lines[i])) continue;
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    const std::size_t equals = lines[i].find('=');
    if (equals == std::string_view::npos) {
      problem = where + "not \"name = value\"";
      return std::nullopt;
    }
    const std::string_view name = Trimmed(lines[i].substr(0, equals));
    const std::string_view value = Trimmed(lines[i].substr(equals + 1));
    if (name != kUnitsName) {
      problem = where + "unknown setting \"" + std::string(name) + "\"";
      return std::nullopt;
    }
    units = ParseUnitSystem(value);
    if (!units) {
      problem = where + "units must be si or us, not \"" + std::string(value) + "\"";
      return std::nullopt;
    }
  }
  return units;
}

// The file's new text: its comments and blank lines as they were, the units line last.
std::string NewText(std::string_view old_text, UnitSystem units) {
  std::string text;
  std::string problem;
  if (!UnitsInText(old_text, problem) && !problem.empty()) old_text = {};  // damaged: start afresh
  for (const std::string_view line : Lines(old_text))
    if (IsSkipped(line)) text += std::string(line) + "\n";
  if (text.empty()) text = std::string(kHeading) + "\n";
  return text + std::string(kUnitsName) + " = " + std::string(UnitSystemName(units)) + "\n";
}

void NoteWriteFailure(const std::string& reason) {
  if (g_write_failure_noted) return;
  g_write_failure_noted = true;
  AddExitNote("the units were not remembered: " + reason);
}

}  // namespace

fs::path SettingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return fs::path(config) / "keldora" / "settings";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return fs::path(home) / ".config" / "keldora" / "settings";
}

UnitsSources UnitsSourcesOfThisRun() {
  UnitsSources sources;
  if (const char* variable = std::getenv("KELDORA_UNITS")) sources.variable = variable;
  sources.settings_file = SettingsFilePath();
  return sources;
}

void LoadUnitsSetting(const UnitsSources& sources) {
  CurrentUnits = UnitSystem::kUs;
  g_settings_file = sources.settings_file;
  g_write_failure_noted = false;
  if (!g_settings_file.empty()) {
    std::string text;
    std::string problem;
    std::optional<UnitSystem> chosen;
    if (ReadSettingsFile(g_settings_file, text, problem)) chosen = UnitsInText(text, problem);
    if (!problem.empty())
      AddExitNote(g_settings_file.string() + ": " + problem + "; the file is ignored");
    if (chosen) CurrentUnits = *chosen;
  }
  if (sources.variable && !sources.variable->empty()) {
    if (const std::optional<UnitSystem> chosen = ParseUnitSystem(*sources.variable)) {
      CurrentUnits = *chosen;
    } else {
      AddExitNote("KELDORA_UNITS=" + Excerpt(*sources.variable) + ": neither si nor us; ignored");
    }
  }
}

void SwitchUnits() {
  CurrentUnits = OtherUnits(CurrentUnits);
  if (g_settings_file.empty()) {
    NoteWriteFailure("neither XDG_CONFIG_HOME nor HOME is set");
    return;
  }
  std::string old_text;
  std::string problem;
  if (!ReadSettingsFile(g_settings_file, old_text, problem)) old_text.clear();
  const std::string reason = ReplaceSettingsFile(g_settings_file, NewText(old_text, CurrentUnits));
  if (!reason.empty()) NoteWriteFailure(reason);
}

}  // namespace keldora
