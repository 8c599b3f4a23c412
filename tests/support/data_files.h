// Files as the data tests read them: whole, as bytes, and the documents bundled in the source
// tree's data folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace keldora::testing {

// The file's bytes as they are; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
// ASCII letters in lower case, every other byte as it is.
std::string Lower(std::string text);
// The documents in the data folder (".txt" in any case, the build file aside), sorted.
std::vector<std::filesystem::path> BundledDocuments();

}  // namespace keldora::testing
