#include "commands/command_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/exit_notes.h"
#include "base/failure.h"
#include "files/files.h"
#include "kit/failure_note.h"
#include "kit/program_end.h"

namespace keldora {
namespace {

// No screen to show a message on: the failure ends the subcommand and says what it was.
void EndWithFailure(int number) {
  AddExitNote(FailureNote(number));
  EndProgram(kCommandFailed);
}

// Standard output may be a closed pipe or a full disk: that is a failure, not a success.
int FinishOutput(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  Complain(std::string("cannot write to standard output: ") + std::strerror(errno));
  return kCommandFailed;
}

}  // namespace

// Standard output is often a terminal, and a data file's bytes (an ESC sequence in a document,
// a control in the alloy file) must not act on it.
void Out(std::string_view text) { OutAsItIs(WithVisibleControlsButLayout(text)); }

void OutAsItIs(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void Complain(std::string_view line) { WriteErrorLine(line); }

void FailCommand(std::string_view line) {
  AddExitNote(std::string(line));
  EndProgram(kCommandFailed);
}

int RunCommand(const std::function<int()>& command) {
  const FailureHandler before = InstalledFailureHandler();
  SetFailureHandler(EndWithFailure);
  TakeExitNotes();
  int status = kCommandDone;
  try {
    status = command();
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  CloseFile();
  SetFailureHandler(before);
  for (const std::string& note : TakeExitNotes()) Complain(note);
  return FinishOutput(status);
}

}  // namespace keldora
