// The real binary as a script runs it: without a terminal, its output and errors captured.
#pragma once

#include <filesystem>
#include <string>

namespace keldora::testing {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the binary without a terminal in `folder`, KELDORA_DATA and KELDORA_UNITS unset unless
// `environment` sets them; `arguments` and `environment` are shell words (redirections in
// `arguments` win).
Outcome RunKeldora(const std::filesystem::path& folder, const std::string& arguments,
                   const std::string& environment = "");

}  // namespace keldora::testing
