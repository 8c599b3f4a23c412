// The programs a destination runs: a printer command and the PDF helper.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace keldora {

// Starts `path` with `arguments` (the first is its name) and `environment`. It gets `input` as
// its standard input, `output` as its standard output (/dev/null when -1), `errors` as its
// standard error and no other descriptor of ours, and runs in a process group of its own with
// every signal at its default, so the terminal's signals stay the program's to act on and a
// printout cut short can stop all of it. Returns 0, or the error.
int SpawnChild(pid_t& pid, const std::string& path, std::vector<std::string> arguments,
               std::vector<std::string> environment, int input, int output, int errors);

// The program's own environment, for a child that needs nothing else.
std::vector<std::string> OwnEnvironment();

// Whether the child has ended, reaping it without waiting; `status` is its wait status then (0
// when it was reaped elsewhere).
bool ReapChild(pid_t pid, int& status);

}  // namespace keldora
