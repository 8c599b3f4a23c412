// The settings file on disk: read whole within a bound, and replaced as a whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace keldora {

// The file's text; false with the reason ("permission denied", "not a regular file", "larger
// than a settings file can be") when it is there but cannot be read. A missing file reads as
// empty.
bool ReadSettingsFile(const std::filesystem::path& path, std::string& text, std::string& problem);

// Written beside its name, flushed to the disk and renamed into place, so that the file is
// always either the old one or the new one; its folder is created when missing, and an
// existing file keeps its permissions. A link stays a link: the file it leads to is replaced
// so, in its own folder, and a link that leads nowhere is refused. Returns the reason it could
// not be, or "".
std::string ReplaceSettingsFile(const std::filesystem::path& path, std::string_view text);

}  // namespace keldora
