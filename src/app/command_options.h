// Options and arguments of the subcommands that take one of a few names (--format, --units,
// a shape), and the way the messages list such names.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace keldora {

// Adds an option or argument (a name starting with '-' is an option) whose value is one of
// `names`, in any letter case, and reaches the program written as in `names`; anything else is
// refused with a sentence naming the value and the names. The help shows the names as its
// type ("text|csv|json").
CLI::Option* AddChoice(CLI::App& command, const std::string& name, std::string& value,
                       const std::vector<std::string>& names, const std::string& description);

// Takes every argument the command's own arguments leave over, also those after "--" (the
// parser would otherwise hand them to the program's top, where they are lost or misread as
// options); the command line is then refused naming the first. Added to each command after
// its own arguments, hidden from its help.
void AddSurplus(CLI::App& command, std::vector<std::string>& surplus);

// A command's own arguments (not the surplus), and its options.
bool IsArgument(const CLI::Option* option);
bool IsOption(const CLI::Option* option);

// "a", "a or b", "a, b or c" (with "and" in place of "or" when asked).
std::string Alternatives(const std::vector<std::string>& names, const std::string& conjunction = "or");

}  // namespace keldora
