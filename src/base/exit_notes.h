// Lines for standard error once the terminal is restored: how a failure ended the program,
// where the printouts went. Each is written as "keldora: <line>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keldora {

void AddExitNote(std::string line);
// The notes in the order they were added; the list is empty afterwards.
std::vector<std::string> TakeExitNotes();

// Every line the program writes on standard error goes through here: "keldora: ", the line and
// a line end, with its control characters made visible (WithVisibleControls), since a file or
// folder name, or what a printer command said, may hold bytes that would act on the terminal.
void WriteErrorLine(std::string_view line);

// The text with each control character as a visible escape: ESC as "\e", the other C0
// controls, DEL and the C1 controls (raw, or as UTF-8) as "\x07" and the like. Everything
// else, UTF-8 and a backslash included, stays as it is.
std::string WithVisibleControls(std::string_view text);
// The same with tab, line feed and carriage return as they are: text laid out in lines, as a
// command writes it on standard output.
std::string WithVisibleControlsButLayout(std::string_view text);

}  // namespace keldora
