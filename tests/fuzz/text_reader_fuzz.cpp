// Any file, read in any pieces, with any read limit: the text reader gives the lines a plain
// reading of the bytes gives, whether they are read in parts or cut to a length.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "base/failure.h"
#include "files/files.h"
#include "fuzz_support.h"

using namespace keldora;

namespace {

fuzzing::MemoryFileSystem g_files;

// The lines as the file rules define them: code 26 ends the file, a CR ends a line and takes
// an LF right after it along.
std::vector<std::string> PlainLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1a'));
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = std::min(bytes.find('\r', at), bytes.size());
    lines.emplace_back(bytes.substr(at, end - at));
    at = end + 1;
    if (end < bytes.size() && at < bytes.size() && bytes[at] == '\n') ++at;
  }
  return lines;
}

std::vector<std::string> ReadInParts(std::size_t most, std::uint64_t limit) {
  OpenTextFile("doc", limit);
  std::vector<std::string> lines;
  bool new_line = true;
  while (!AtEndOfFile()) {
    const LinePart part = ReadLinePart(most);
    if (part.text.size() > most) std::abort();
    if (new_line) lines.emplace_back();
    lines.back() += part.text;
    new_line = part.line_ended;
  }
  CloseFile();
  return lines;
}

std::vector<std::string> ReadCut(std::size_t keep, std::uint64_t limit) {
  OpenTextFile("doc", limit);
  std::vector<std::string> lines;
  while (!AtEndOfFile()) lines.push_back(ReadTextLine(keep));
  CloseFile();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::MakeDataFolder({"doc"});
  InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr, &g_files});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::size_t piece = input.ConsumeIntegralInRange<std::size_t>(1, 70000);
  const std::size_t most = input.ConsumeIntegralInRange<std::size_t>(0, 300);
  const bool limited = input.ConsumeBool();
  const std::uint64_t limit = limited ? input.ConsumeIntegralInRange<std::uint64_t>(0, size) : kWholeFile;
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  g_files.Hold(bytes, piece);

  const std::vector<std::string> plain = PlainLines(std::string_view(bytes).substr(0, limit));
  if (most > 0 && ReadInParts(most, limit) != plain) std::abort();
  std::vector<std::string> cut = plain;
  for (std::string& line : cut) line.resize(std::min(line.size(), most));
  if (ReadCut(most, limit) != cut) std::abort();
  if (ReadCut(std::numeric_limits<std::size_t>::max(), limit) != plain) std::abort();
  return 0;
}
