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

#include "app/command_options.h"
#include "app/command_refusal.h"
#include "app/data_folder.h"
#include "app/help_layout.h"
#include "app/help_text.h"
#include "app/letter_table.h"
#include "app/startup.h"
#include "base/exit_notes.h"
#include "commands/command_run.h"
#include "commands/document_commands.h"
#include "commands/crc_command.h"
#include "commands/find_command.h"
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
  std::string pieces;     // weight
  std::string list_file;  // weight --list
  bool raw = false;
  bool count = false;  // search
  bool files = false;  // search
  std::vector<std::string> surplus;  // what a command's own arguments left over
  bool all = false;  // xref
  std::vector<std::string> conditions;  // find
  std::string sort;
  PlaceGiven place;  // crc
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
void AddUnits(CLI::App& command, Request& request) {
  AddChoice(command, "--units", request.units, {"si", "us"},
            "si or us; without it, text follows the remembered units or KELDORA_UNITS, and CSV and "
            "JSON are in US units");
}

void AddFormat(CLI::App& command, Request& request) {
  AddChoice(command, "--format", request.format, {"text", "csv", "json"},
            "text (as the screen shows it, the default), csv or json");
}

// More than any shape takes (an angle: two legs, the thickness, the length).
constexpr int kMostDimensions = 8;

CLI::App& AddCommand(CLI::App& app, Request& request, const char* name, const char* description,
                     const char* example, bool data) {
  CLI::App& command = *app.add_subcommand(name, description);
  command.footer(std::string("Example:\n  ") + example);
  AddUnits(command, request);
  if (data) AddFormat(command, request);
  return command;
}

void DefineCrc(CLI::App& app, Request& request) {
  CLI::App& crc = AddCommand(app, request, "crc",
                             "The corrosion resistance class of a structural member's place (EN 1993-1-4 "
                             "Annex A), CRF = F1 + F2 + F3, and the grades of that class and above.",
                             "keldora crc --sea 0.5 --so2 5 --washing rain", true);
  PlaceGiven& place = request.place;
  crc.add_option("--f1", place.f1, "chlorides: 1 inside, 0 low, -3 medium, -7 high, -10 or -15 very high")
      ->type_name("N");
  crc.add_option("--f2", place.f2, "sulphur dioxide: 0 low, -5 medium, -10 high")->type_name("N");
  crc.add_option("--f3", place.f3, "0 washed by rain, -2 specified cleaning, -7 neither")->type_name("N");
  crc.add_flag("--inside", place.inside, "an internal controlled environment (F1 1)");
  crc.add_option("--sea", place.sea_km, "distance from the sea, km")->type_name("KM");
  crc.add_flag("--baltic", place.baltic, "the coast is Baltic or Germany's North Sea coast (F1 -10, not -15, within 0.25 km)");
  crc.add_option("--road", place.road_km, "distance from roads where de-icing salt is used, km")->type_name("KM");
  crc.add_flag("--tunnel", place.tunnel, "in a road tunnel where de-icing salt is used or carried in (F1 -10)");
  crc.add_option("--so2", place.so2, "mean sulphur dioxide in the air, \xC2\xB5g/m3 (0 to 250)")->type_name("UG");
  AddChoice(crc, "--washing", place.washing, {"rain", "cleaning", "none"},
            "rain (fully exposed to it), cleaning (a specified regime) or none");
}

// The subcommands, each with its arguments; their names are the help's and the man page's.
// A command defined here gets its help (CommandHelp), every refusal (RefusalOf) and the
// refusal of what its arguments leave over (AddSurplus) from what the parser knows of it: its
// arguments named in upper case and in the singular (the lower case is the noun of a count,
// "takes 2 to 3 dimensions"), each with a description that says what it takes, and one
// of a few names added with AddChoice.
constexpr int kMostCrossReferenced = 100;

void DefineCommands(CLI::App& app, Request& request) {
  AddCommand(app, request, "grades", "Every grade with its UNS and EN numbers, one a line.",
             "keldora grades --format csv", true);
  AddCommand(app, request, "sheet", "The property sheet of one grade, as the screen shows it.", "keldora sheet 316L", true)
      .add_option("GRADE", request.grade, "a designation: AISI, UNS, EN, JIS or GB/T (316L, 1.4404, SUS316L)")
      ->required()
      ->type_name("");
  AddCommand(app, request, "compare", "Two to four grades side by side; * marks the best value of a line.",
             "keldora compare 304L 316L 2205 --units si", true)
      .add_option("GRADE", request.grades, "two to four designations, between blanks or commas (304L,316L)")
      ->required()
      ->type_name("");
  CLI::App& weight = AddCommand(app, request, "weight",
                                "One piece's weight by the grade's density: plate or sheet, round bar, wire, "
                                "pipe (by outside diameter and wall, or by NPS and schedule), square, hex and "
                                "flat bar, square or rectangular tube, angle; or a cut list's.",
                                "keldora weight pipe 316L 2in sch40s 6m --pieces 4", true);
  const std::vector<std::string> shapes(std::begin(kWeightShapes), std::end(kWeightShapes));
  CLI::Option* shape = AddChoice(weight, "SHAPE", request.shape, shapes, Alternatives(shapes))->required()->type_name("");
  CLI::Option* grade = weight.add_option("GRADE", request.grade, "a designation")->required()->type_name("");
  CLI::Option* dimensions =
      weight
          .add_option("DIMENSION", request.dimensions,
                      "each with its unit (10mm, 2.5cm, 3m, 0.25in, 10ft); a wire gauge (12, 4/0) or a diameter in "
                      "inches (0.081); a sheet gauge (16ga); a pipe size and schedule (2in sch40s)")
          ->required()
          ->expected(1, kMostDimensions)
          ->type_name("");
  weight.add_option("--pieces", request.pieces, "how many pieces (1 to 1000000; 1 when not given)")
      ->type_name("N");
  // A cut list names its own pieces: with it, the piece's arguments are no longer required
  // (the option's callback runs before the parser checks them).
  weight
      .add_option("--list", request.list_file,
                  "a cut list to weigh instead, CSV lines of a shape, a grade, the dimensions and the pieces "
                  "('-' reads standard input)")
      ->each([shape, grade, dimensions](const std::string&) {
        for (CLI::Option* argument : {shape, grade, dimensions}) argument->required(false);
      })
      ->type_name("FILE");
  CLI::App& search = AddCommand(app, request, "search",
                                "Lines of the documents that hold every word, as FILE:LINE:COLUMN: text, as grep -n "
                                "--column writes them.",
                                "keldora search pitting chloride", true);
  search.add_option("WORD", request.words, "the words; letter case aside, a word matches inside longer ones")
      ->required()
      ->type_name("");
  search.add_flag("-c,--count", request.count, "each document's number of lines found, as FILE:COUNT");
  search.add_flag("-l,--files-with-matches", request.files, "the file names of the documents with lines found");
  CLI::App& show = AddCommand(app, request, "show", "A document, whole, as text.",
                              "keldora show \"HEAT TREATING OF STAINLESS STEELS\"", false);
  show.add_option("DOCUMENT", request.document, "its title or its file name (HeaTreat.txt, or HeaTreat)")->type_name("");
  show.add_flag("-l,--list", request.list, "list every document's file name and title");
  show.add_flag("--raw", request.raw,
                "control characters as the file holds them, for a program that wants them (otherwise shown "
                "as escapes such as \\e, so that none acts on a terminal)");
  CLI::App& xref = AddCommand(app, request, "xref",
                              "Every name of the grades in the standards (UNS, EN and W.Nr., JIS, GB/T), "
                              "each identical or comparable, with how it differs.",
                              "keldora xref S31803 SUS316L", true);
  // Not required, as --all takes their place; the parser takes one open-ended list only, the
  // surplus, so the grades have a bound no table reaches.
  xref.add_option("GRADE", request.grades, "a designation in any standard, one an argument")
      ->expected(0, kMostCrossReferenced)
      ->type_name("");
  xref.add_flag("--all", request.all, "every grade");
  CLI::App& find = AddCommand(app, request, "find",
                              "The grades that meet every condition KEY OP VALUE: KEY any key of the records "
                              "export writes, OP one of < <= = != >= >, texts compared letter case aside.",
                              "keldora find 'pren>=32' 'yield_strength_mpa>=450' --sort=-pren", true);
  find.add_option("CONDITION", request.conditions, "such as 'pren>=32' family=duplex (quote < and > from the shell)")
      ->required()
      ->type_name("");
  find.add_option("--sort", request.sort, "order by KEY, highest first with -KEY (--sort=-pren); without it, "
                                          "best first by the first condition's key")
      ->type_name("KEY");
  DefineCrc(app, request);
  AddCommand(app, request, "export", "The whole alloy table: every grade's sheet, or all the records.",
             "keldora export --format json > grades.json", true);
}

// A piece, or a cut list; not both.
int RunWeightCommand(const Request& request, Format format) {
  if (!request.list_file.empty()) {
    if (!request.shape.empty() || !request.pieces.empty()) {
      Complain("weight: --list FILE takes no piece on the command line (the list names its pieces)");
      return kWrongCommandLine;
    }
    return RunWeightList(request.list_file, format);
  }
  if (request.shape.empty() || request.grade.empty() || request.dimensions.empty()) {
    Complain("weight: SHAPE GRADE DIMENSIONS... are required (or --list FILE); try 'keldora weight --help'");
    return kWrongCommandLine;
  }
  return RunWeight({request.shape, request.grade, request.dimensions, request.pieces}, format);
}

int RunGradeCommand(const std::string& name, const Request& request, Format format) {
  if (name == "grades") return RunGrades(format);
  if (name == "sheet") return RunSheet(request.grade, format);
  if (name == "compare") return RunCompare(request.grades, format);
  if (name == "xref") return RunCrossReference(request.grades, request.all, format);
  if (name == "weight") return RunWeightCommand(request, format);
  if (name == "find") return RunFind(request.conditions, request.sort, format);
  if (name == "crc") return RunCrc(request.place, format);
  return RunExport(format);
}

int RunSubcommand(const CLI::App& command, const Request& request) {
  const std::string name = command.get_name();
  if (name == "show" && !request.list && request.document.empty()) {
    WriteErrorLine("show needs DOCUMENT (a title or a file name) or --list; try 'keldora show --help'");
    return kWrongCommandLine;
  }
  const DataFolderChoice choice = ChooseDataFolder(DataFolderPlacesOfThisRun());
  if (choice.folder.empty()) {
    WriteErrorLine(choice.problem);
    return kCommandFailed;
  }
  SetDataFolder(choice.folder);
  // Records for scripts keep their keys whatever units the guide remembers.
  const bool records = request.format != "text";
  const std::optional<std::string> units = !request.units.empty() ? std::optional<std::string>(request.units)
                                           : records              ? std::optional<std::string>("us")
                                                                  : std::nullopt;
  return RunCommand([&] {
    UseCommandUnits(units);
    if (name == "search")
      return RunSearch(request.words, {FormatNamed(request.format), request.count, request.files}, LibraryDocuments());
    if (name == "show") return RunShow(request.document, request.list, request.raw, LibraryDocuments());
    return RunGradeCommand(name, request, FormatNamed(request.format));
  });
}

}  // namespace

int RunCommandLine(std::span<char* const> argv, TerminalRunner run_on_terminal, int terminal_columns) {
  if (argv.size() <= 1) return RunOnData(run_on_terminal);
  Request request;
  CLI::App app("A full-screen reference guide on stainless steels for the terminal.", "keldora");
  app.set_help_flag("-h,--help", "show this help and exit");
  app.set_version_flag("-V,--version", std::string(), "show the name and release and exit");
  app.require_subcommand(0, 1);
  DefineCommands(app, request);
  for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) AddSurplus(*command, request.surplus);
  const PreparedWords prepared = PrepareWords(app, std::vector<std::string>(argv.begin() + 1, argv.end()));
  if (!prepared.refusal.empty()) {
    WriteErrorLine(prepared.refusal);
    return kWrongCommandLine;
  }
  if (prepared.words.empty()) return RunOnData(run_on_terminal);
  std::vector<std::string> reversed(prepared.words.rbegin(), prepared.words.rend());
  const int width = HelpWidthFor(terminal_columns);
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    const CLI::App* command = ChosenCommand(app);
    return WriteOut(command ? CommandHelp(*command, width) : Wrapped(HelpText(), width));
  } catch (const CLI::CallForVersion&) {
    return WriteOut(VersionText());
  } catch (const CLI::ParseError& error) {
    WriteErrorLine(RefusalOf(app, error, prepared.words));
    return kWrongCommandLine;
  }
  if (!request.surplus.empty()) {
    WriteErrorLine(SurplusRefusal(app, prepared.words, request.surplus));
    return kWrongCommandLine;
  }
  const CLI::App* command = ChosenCommand(app);
  return command ? RunSubcommand(*command, request) : RunOnData(run_on_terminal);
}

}  // namespace keldora
