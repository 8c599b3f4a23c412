#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "alloys/comparison.h"
#include "app/data_folder.h"
#include "app/help_text.h"
#include "app/letter_table.h"
#include "app/startup.h"
#include "base/exit_notes.h"
#include "commands/command_run.h"
#include "commands/document_commands.h"
#include "commands/grade_commands.h"
#include "commands/weight_command.h"
#include "files/files.h"

namespace keldora {
namespace {

std::string VersionText() {
  return std::string("keldora ") + KELDORA_VERSION +
         "\n"
         "Copyright (C) 2026 The Keldora developers\n"
         "License MIT: <https://opensource.org/license/mit>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// What a subcommand was given.
struct Request {
  std::string units;  // empty when not given
  std::string format = "text";
  std::string grade;                // sheet, weight
  std::vector<std::string> grades;  // compare
  std::string shape;
  std::vector<std::string> dimensions;
  std::vector<std::string> words;
  std::string document;
  bool list = false;
};

// Standard output may be a closed pipe or a full disk: that is a failure, not a success.
int WriteOut(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  WriteErrorLine(std::string("cannot write to standard output: ") + std::strerror(errno));
  return 1;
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

Format FormatNamed(const std::string& name) {
  if (name == "csv") return Format::kCsv;
  if (name == "json") return Format::kJson;
  return Format::kText;
}

// Every subcommand takes --units; those with data take --format.
// One of the names, letter case aside; the help names them once, in the option's type.
CLI::Validator OneOf(const std::vector<std::string>& names) {
  CLI::Validator check = CLI::IsMember(names, CLI::ignore_case);
  check.description("");
  return check;
}

void AddUnits(CLI::App& command, Request& request) {
  command.add_option("--units", request.units, "si or us (else the remembered units, or KELDORA_UNITS)")
      ->check(OneOf({"si", "us"}))
      ->type_name("si|us");
}

void AddFormat(CLI::App& command, Request& request) {
  command.add_option("--format", request.format, "text (as the screen shows it, the default), csv or json")
      ->check(OneOf({"text", "csv", "json"}))
      ->type_name("text|csv|json");
}

CLI::App& AddCommand(CLI::App& app, Request& request, const char* name, const char* description,
                     const char* example, bool data) {
  CLI::App& command = *app.add_subcommand(name, description);
  command.footer(std::string("Example:\n  ") + example);
  AddUnits(command, request);
  if (data) AddFormat(command, request);
  return command;
}

// The subcommands, each with its arguments; their names are the help's and the man page's.
void DefineCommands(CLI::App& app, Request& request) {
  AddCommand(app, request, "grades", "Every grade with its UNS and EN numbers, one a line.",
             "keldora grades --format csv", true);
  AddCommand(app, request, "sheet", "The property sheet of one grade, as the screen shows it.", "keldora sheet 316L", true)
      .add_option("GRADE", request.grade, "a designation: AISI (316L), UNS (S31603), EN (1.4404) or a name")
      ->required()
      ->type_name("");
  AddCommand(app, request, "compare", "Two to four grades side by side; * marks the best value of a line.",
             "keldora compare 304L 316L 2205 --units si", true)
      .add_option("GRADE", request.grades, "two to four designations")
      ->required()
      ->type_name("")
      ->expected(kFewestCompared, kMostCompared);
  CLI::App& weight = AddCommand(app, request, "weight",
                                "One piece's weight, by the weight calculators' rules: a plate (length, width, "
                                "thickness), a round bar (diameter, length), a wire (AWG gauge or diameter, "
                                "length) or a pipe (outside diameter, wall, length).",
                                "keldora weight plate 304 2000mm 1000mm 6mm", true);
  weight.add_option("SHAPE", request.shape, "plate, bar, wire or pipe")
      ->required()
      ->check(OneOf(std::vector<std::string>(std::begin(kWeightShapes), std::end(kWeightShapes))))
      ->type_name("");
  weight.add_option("GRADE", request.grade, "a designation")->required()->type_name("");
  weight.add_option("DIMENSIONS", request.dimensions, "each with its unit: 10mm, 2.5cm, 3m, 0.25in, 10ft")
      ->required()
      ->type_name("");
  AddCommand(app, request, "search", "Lines of the documents that hold every word, as TITLE:LINE: text.",
             "keldora search pitting chloride", false)
      .add_option("WORDS", request.words, "the words; letter case aside, a word matches inside longer ones")
      ->required()
      ->type_name("");
  CLI::App& show = AddCommand(app, request, "show", "A document, whole, as text.",
                              "keldora show \"HEAT TREATING OF STAINLESS STEELS\"", false);
  show.add_option("DOCUMENT", request.document, "its title or its file name (HeaTreat.txt, or HeaTreat)")->type_name("");
  show.add_flag("-l,--list", request.list, "list every document's file name and title");
  AddCommand(app, request, "export", "The whole alloy table: every grade's sheet, or all the records.",
             "keldora export --format json > grades.json", true);
}

int RunGradeCommand(const std::string& name, const Request& request, Format format) {
  if (name == "grades") return RunGrades(format);
  if (name == "sheet") return RunSheet(request.grade, format);
  if (name == "compare") return RunCompare(request.grades, format);
  if (name == "weight") return RunWeight(request.shape, request.grade, request.dimensions, format);
  return RunExport(format);
}

int RunSubcommand(const CLI::App& command, const Request& request) {
  const std::string name = command.get_name();
  if (name == "show" && !request.list && request.document.empty()) {
    WriteErrorLine("show: DOCUMENT is required (or --list); try 'keldora show --help'");
    return kWrongCommandLine;
  }
  const DataFolderChoice choice = ChooseDataFolder(DataFolderPlacesOfThisRun());
  if (choice.folder.empty()) {
    WriteErrorLine(choice.problem);
    return kCommandFailed;
  }
  SetDataFolder(choice.folder);
  const std::optional<std::string> units =
      request.units.empty() ? std::nullopt : std::optional<std::string>(request.units);
  return RunCommand([&] {
    UseCommandUnits(units);
    if (name == "search") return RunSearch(request.words, LibraryDocuments());
    if (name == "show") return RunShow(request.document, request.list, LibraryDocuments());
    return RunGradeCommand(name, request, FormatNamed(request.format));
  });
}

// The subcommand the arguments chose, if they got so far.
const CLI::App* Chosen(const CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  return chosen.empty() ? nullptr : chosen.front();
}

// "unknown option '-x'", "unexpected argument 'x'", or what the parser found wrong.
int Refuse(const CLI::App& app, const CLI::ParseError& error) {
  const CLI::App* command = Chosen(app);
  const std::string hint = command ? "keldora " + command->get_name() + " --help" : "keldora --help";
  std::string problem = error.what();
  const std::vector<std::string> extras = app.remaining(true);
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !extras.empty())
    problem = (extras.front().starts_with('-') ? "unknown option '" : "unexpected argument '") + extras.front() + "'";
  else if (command)
    problem = command->get_name() + ": " + problem;
  WriteErrorLine(problem + "; try '" + hint + "'");
  return kWrongCommandLine;
}

}  // namespace

int RunCommandLine(std::span<char* const> argv, TerminalRunner run_on_terminal) {
  if (argv.size() <= 1) return RunOnData(run_on_terminal);
  Request request;
  CLI::App app("A full-screen reference guide on stainless steels for the terminal.", "keldora");
  app.set_help_flag("-h,--help", "show this help and exit");
  app.set_version_flag("-V,--version", std::string(), "show the name and release and exit");
  app.require_subcommand(0, 1);
  DefineCommands(app, request);
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    return WriteOut(Chosen(app) ? app.help() : HelpText());
  } catch (const CLI::CallForVersion&) {
    return WriteOut(VersionText());
  } catch (const CLI::ParseError& error) {
    return Refuse(app, error);
  }
  const CLI::App* command = Chosen(app);
  return command ? RunSubcommand(*command, request) : RunOnData(run_on_terminal);
}

}  // namespace keldora
