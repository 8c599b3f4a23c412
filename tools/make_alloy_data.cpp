// Writes the alloy file from its readable source table:
//   make_alloy_data <alloys.tsv> <YOVADATA>
// The file is written beside its final name and renamed into place, so a failed run leaves
// the previous file, never a part of one.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "alloy_source_table.h"

namespace keldora {
namespace {

constexpr std::uintmax_t kLargestSource = 1 << 20;

int Refuse(const std::string& message) {
  std::fprintf(stderr, "make_alloy_data: %s\n", message.c_str());
  return 1;
}

bool ReadWhole(const std::filesystem::path& path, std::string& text) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargestSource) return false;
  std::ifstream in(path, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && text.size() == size;
}

bool WriteRecords(const std::filesystem::path& path, const AlloySource& source) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const AlloyRow& row : source.rows) {
    const Record record = EncodeAlloyRecord(row);
    out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
  }
  out.close();
  return !out.fail();
}

int Run(const std::filesystem::path& source_path, const std::filesystem::path& out_path) {
  std::string text;
  if (!ReadWhole(source_path, text))
    return Refuse("cannot read " + source_path.string() + " (missing, unreadable or over 1 MiB)");
  const AlloySource source = ReadAlloySource(text);
  if (!source.error.empty()) return Refuse(source_path.string() + ": " + source.error);

  std::filesystem::path partial = out_path;
  partial += ".partial";
  std::error_code error;
  if (!WriteRecords(partial, source)) {
    std::filesystem::remove(partial, error);
    return Refuse("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, out_path, error);
  if (error) {
    const std::string reason = error.message();
    std::filesystem::remove(partial, error);
    return Refuse("cannot replace " + out_path.string() + ": " + reason);
  }
  return 0;
}

}  // namespace
}  // namespace keldora

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_alloy_data <alloys.tsv> <output file>\n");
    return 2;
  }
  return keldora::Run(argv[1], argv[2]);
}
