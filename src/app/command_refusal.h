// Why a command line is refused, as one sentence in the program's words: what is wrong and
// what would be taken. Every subcommand defined on the parser gets these sentences from what
// the parser knows of it (its arguments with their counts, its options, its choices).
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace keldora {

// The words after the program's name, ready for the parser, or the refusal of what the parser
// would take wrongly: "--" before a command (the command follows it, and every word after it
// is an argument of the command), a value given to a flag ("--help=foo", "-l3") and an
// unknown letter among short flags ("-Vx").
struct PreparedWords {
  std::vector<std::string> words;
  std::string refusal;  // empty when the words may be parsed
};
PreparedWords PrepareWords(const CLI::App& app, const std::vector<std::string>& words);

// The sentence for the parser's error on `words` (as PrepareWords gave them), with a pointer
// to the help of the command concerned.
std::string RefusalOf(const CLI::App& app, const CLI::ParseError& error, const std::vector<std::string>& words);

// The refusal of a command line whose command was left arguments over (AddSurplus).
std::string SurplusRefusal(const CLI::App& app, const std::vector<std::string>& words,
                           const std::vector<std::string>& surplus);

// The subcommand the words chose, if the parser got so far.
const CLI::App* ChosenCommand(const CLI::App& app);

}  // namespace keldora
