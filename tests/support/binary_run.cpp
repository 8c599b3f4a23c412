#include "support/binary_run.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/data_files.h"
#include "support/program_harness.h"

namespace keldora::testing {

Outcome RunKeldora(const std::filesystem::path& folder, const std::string& arguments, const std::string& environment) {
  const TempFolder capture;
  const std::filesystem::path out = capture.path() / "out", err = capture.path() / "err";
  const std::string command = "cd '" + folder.string() + "' && env -u KELDORA_DATA -u KELDORA_UNITS " + environment +
                              " " + KELDORA_BINARY + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null " +
                              arguments;
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
}

}  // namespace keldora::testing
