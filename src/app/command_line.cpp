#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "app/data_folder.h"
#include "app/help_text.h"
#include "app/startup.h"
#include "base/exit_notes.h"
#include "files/files.h"

namespace keldora {
namespace {

std::string VersionText() { return std::string("keldora ") + KELDORA_VERSION + "\n"; }

struct Option {
  std::string_view name;
  std::string (*text)();
};

const Option kOptions[] = {
    {"--help", HelpText},
    {"--version", VersionText},
};

// Standard output may be a closed pipe or a full disk: that is a failure, not a success.
int WriteOut(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  WriteErrorLine(std::string("cannot write to standard output: ") + std::strerror(errno));
  return 1;
}

int Refuse(std::string_view argument, bool first) {
  const char* kind = first && argument.starts_with('-') ? "unknown option" : "unexpected argument";
  WriteErrorLine(std::string(kind) + " '" + std::string(argument) + "'; try 'keldora --help'");
  return 2;
}

int RunOnData(TerminalRunner run_on_terminal) {
  const DataFolderChoice choice = ChooseDataFolder(DataFolderPlacesOfThisRun());
  if (choice.folder.empty()) {
    WriteErrorLine(choice.problem);
    return 1;
  }
  SetDataFolder(choice.folder);
  return run_on_terminal(RunKeldora);
}

}  // namespace

int RunCommandLine(std::span<char* const> argv, TerminalRunner run_on_terminal) {
  const std::span<char* const> arguments = argv.empty() ? argv : argv.subspan(1);  // after the name
  if (arguments.empty()) return RunOnData(run_on_terminal);
  const std::string_view first = arguments[0];
  const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                   [first](const Option& entry) { return entry.name == first; });
  if (option == std::end(kOptions)) return Refuse(first, true);
  if (arguments.size() > 1) return Refuse(arguments[1], false);
  return WriteOut(option->text());
}

}  // namespace keldora
