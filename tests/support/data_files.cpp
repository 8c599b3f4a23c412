#include "support/data_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace keldora::testing {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string text) {
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  return text;
}

std::vector<fs::path> BundledDocuments() {
  std::vector<fs::path> documents;
  for (const auto& entry : fs::directory_iterator(KELDORA_DATA_DIR))
    if (Lower(entry.path().extension().string()) == ".txt" && entry.path().filename() != "CMakeLists.txt")
      documents.push_back(entry.path());
  std::sort(documents.begin(), documents.end());
  return documents;
}

}  // namespace keldora::testing
