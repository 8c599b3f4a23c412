// Any command line: the first byte is the terminal's width (0: no terminal), the rest the
// arguments, split at NUL bytes. They are answered, run on the bundled data or refused with
// status 2, never a crash; the full-screen program is never started for it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "base/exit_notes.h"

using namespace keldora;

namespace {

int NoTerminal(void (*)()) { return 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("KELDORA_DATA", KELDORA_RUN_FOLDER, 1);
  ::setenv("XDG_CONFIG_HOME", "/nonexistent", 1);  // no settings file of the machine's user
  ::unsetenv("KELDORA_UNITS");
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"keldora"};
  std::string word;
  const int columns = size > 0 ? data[0] : 0;
  for (std::size_t i = 1; i < size && words.size() < 64; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& each : words) argv.push_back(each.data());
  argv.push_back(nullptr);
  const int status = RunCommandLine(std::span<char* const>(argv.data(), argv.size() - 1), NoTerminal, columns);
  if (status < 0 || status > 2) std::abort();
  TakeExitNotes();
  std::clearerr(stdout);
  return 0;
}
