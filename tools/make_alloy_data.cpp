// Writes an alloy file from its readable source table:
//   make_alloy_data <alloys.tsv> <YOVADATA>
//   make_alloy_data <modern_alloys.tsv> <YOVAMODERN> <rows>
// The table must hold exactly the alloy file's 27 rows, or `rows` of them.
// The file is written beside its final name and renamed into place, so a failed run leaves
// the previous file, never a part of one.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "alloy_source_table.h"
#include "grades/alloy_record_layout.h"

namespace keldora {
namespace {

// A source row takes under 1 KiB; a table this large is damaged, or no source table.
constexpr std::uintmax_t kLargestSource = std::uintmax_t{1024} * keldora::kMostModernAlloys;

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

int Run(const std::filesystem::path& source_path, const std::filesystem::path& out_path, std::size_t rows) {
  std::string text;
  if (!ReadWhole(source_path, text))
    return Refuse("cannot read " + source_path.string() + " (missing, unreadable or over " +
                  std::to_string(kLargestSource >> 20) + " MiB)");
  const AlloySource source = ReadAlloySource(text, rows);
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

namespace {

// A whole number of rows from 1 to the most a grade file may hold; 0 when it is not one.
std::size_t RowCount(const char* text) {
  std::size_t rows = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, rows);
  if (error != std::errc() || stop != end || rows > static_cast<std::size_t>(keldora::kMostModernAlloys)) return 0;
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t rows = argc == 4 ? RowCount(argv[3]) : keldora::kAlloyRecordCount;
  if ((argc != 3 && argc != 4) || rows == 0) {
    std::fprintf(stderr, "usage: make_alloy_data <alloys.tsv> <output file> [rows, 1 to %d]\n",
                 std::max(keldora::kAlloyRecordCount, keldora::kMostModernAlloys));
    return 2;
  }
  return keldora::Run(argv[1], argv[2], rows);
}
