// The real binary as the shell sees it: its arguments, its help, what it writes on standard
// error and the status it ends with.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/binary_run.h"
#include "support/data_files.h"
#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

// Whether the text is the expected one, where "..." in it stands for any text (the list of
// commands grows as commands are added).
bool Matches(const std::string& text, const std::string& expected) {
  std::vector<std::string> pieces;
  for (std::size_t from = 0;;) {
    const std::size_t gap = expected.find("...", from);
    pieces.push_back(expected.substr(from, gap - from));
    if (gap == std::string::npos) break;
    from = gap + 3;
  }
  if (pieces.size() == 1) return text == expected;
  if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) return false;
  std::size_t at = pieces.front().size();
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = text.find(pieces[i], at);
    if (at == std::string::npos) return false;
    at += pieces[i].size();
  }
  return at + pieces.back().size() <= text.size();
}

// Every refusal is one line in the program's words naming what is wrong and what is taken, with
// status 2; the edges of the command line (--, a flag given a value) among them.
TEST(CommandLine, OptionsAndWrongArguments) {
  const TempFolder folder;  // no data: none is needed to answer an option or refuse a line
  const struct {
    std::string arguments;
    int status;
    std::string out;  // the beginning of standard output
    std::string err;
  } cases[] = {
      {"--version", 0, "keldora 1.00\n", ""},
      {"-V", 0, "keldora 1.00\n", ""},
      {"--help", 0, "Usage: keldora [-h | --help | -V | --version]\n", ""},
      {"-h", 0, "Usage: keldora [-h | --help | -V | --version]\n", ""},
      {"sheet --help", 0, "Usage: keldora sheet GRADE [--units si|us] [--format text|csv|json]\n\nThe property sheet", ""},
      {"compare -h", 0, "Usage: keldora compare GRADE... [--units si|us]", ""},
      {"--versions", 2, "", "keldora: unknown option '--versions'; keldora takes --version, --help or a command; try 'keldora --help'\n"},
      {"ECONOMIC.TXT", 2, "", "keldora: no command is called 'ECONOMIC.TXT'; the commands are grades, sheet, ...; try 'keldora --help'\n"},
      {"-- bogus", 2, "", "keldora: no command is called 'bogus'; the commands are grades, ...; try 'keldora --help'\n"},
      {"-- --help", 2, "", "keldora: no command is called '--help'; the commands are grades, ...; try 'keldora --help'\n"},
      {"--help=foo", 2, "", "keldora: --help takes no value, not 'foo'; try 'keldora --help'\n"},
      {"--version=2", 2, "", "keldora: --version takes no value, not '2'; try 'keldora --help'\n"},
      {"grades --help=foo", 2, "", "keldora: grades: --help takes no value, not 'foo'; try 'keldora grades --help'\n"},
      {"show --list=yes", 2, "", "keldora: show: --list takes no value, not 'yes'; try 'keldora show --help'\n"},
      {"show -l3", 2, "", "keldora: show: -l takes no value, not '3'; try 'keldora show --help'\n"},
      {"-Vx", 2, "", "keldora: unknown option '-x'; keldora takes --version, --help or a command; try 'keldora --help'\n"},
      {"--units si grades", 2, "",
       "keldora: unknown option '--units'; keldora takes --version, --help or a command (the options of grades follow "
       "its name); try 'keldora grades --help'\n"},
      {"nonsense grades", 2, "", "keldora: no command is called 'nonsense'; the commands are grades, ...; try 'keldora --help'\n"},
      {"grades --format csv --format json", 2, "", "keldora: grades: --format takes one value, not 2; try 'keldora grades --help'\n"},
      {"sheet 316 extra", 2, "", "keldora: sheet takes only GRADE, not also 'extra'; try 'keldora sheet --help'\n"},
      {"grades extra", 2, "", "keldora: grades takes no arguments, not 'extra'; try 'keldora grades --help'\n"},
      {"grades -- --units", 2, "", "keldora: grades takes no arguments, not '--units'; try 'keldora grades --help'\n"},
      {"grades --frobnicate", 2, "",
       "keldora: grades: unknown option '--frobnicate'; it takes --units, --format or --help; try 'keldora grades --help'\n"},
      {"sheet 316 --units metric", 2, "", "keldora: sheet: --units takes si or us, not 'metric'; try 'keldora sheet --help'\n"},
      {"sheet 316 --format", 2, "", "keldora: sheet: --format needs a value: text, csv or json; try 'keldora sheet --help'\n"},
      {"sheet", 2, "", "keldora: sheet needs GRADE: a designation: ...; try 'keldora sheet --help'\n"},
      {"compare", 2, "", "keldora: compare needs GRADE: two to four designations, ...; try 'keldora compare --help'\n"},
      {"weight cone 304 1in", 2, "",
       "keldora: weight: SHAPE takes plate, sheet, ... or angle, not 'cone'; try 'keldora weight --help'\n"},
      {"weight plate", 2, "", "keldora: weight needs GRADE: a designation; try 'keldora weight --help'\n"},
      {"search", 2, "", "keldora: search needs WORD: ...; try 'keldora search --help'\n"},
      {"show", 2, "", "keldora: show needs DOCUMENT (a title or a file name) or --list; try 'keldora show --help'\n"},
      {"sheet \"$(head -c 100000 /dev/zero | tr '\\0' x)\" --format csv --units x", 2, "",
       "keldora: sheet: --units takes si or us, not 'x'; try 'keldora sheet --help'\n"},
      {"sheet 316 --units \"$(head -c 100000 /dev/zero | tr '\\0' x)\"", 2, "",
       "keldora: sheet: --units takes si or us, not 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (100000 bytes)'; "
       "try 'keldora sheet --help'\n"},
      {"--version >/dev/full", 1, "", "keldora: cannot write to standard output: No space left on device\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.substr(0, 80));
    const Outcome outcome = RunKeldora(folder.path(), c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out.substr(0, c.out.size()), c.out);
    if (c.out.empty()) {
      EXPECT_EQ(outcome.out, "");
    }
    EXPECT_TRUE(Matches(outcome.err, c.err)) << outcome.err;
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// Every help fits 80 columns without a terminal, and a narrow terminal's width on one.
TEST(CommandLine, HelpFitsItsWidth) {
  const TempFolder folder;
  for (const char* command : {"", "grades ", "sheet ", "compare ", "weight ", "search ", "show ", "export "}) {
    SCOPED_TRACE(command);
    const Outcome outcome = RunKeldora(folder.path(), std::string(command) + "--help");
    ASSERT_EQ(outcome.status, 0);
    std::size_t widest = 0;
    for (std::size_t at = 0, end; at < outcome.out.size(); at = end + 1) {
      end = outcome.out.find('\n', at);
      widest = std::max(widest, end - at);
    }
    EXPECT_LE(widest, 80u) << outcome.out;
    EXPECT_GT(widest, 60u) << "help uses the width it has";
  }
}

// On a terminal, help is wrapped for its width when that is narrower than 80 columns.
TEST(CommandLine, HelpOnANarrowTerminalFitsItsWidth) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const TempFolder folder;
  TmuxSession terminal(folder.path(),
                       "sh -c 'stty cols 50; " + std::string(KELDORA_BINARY) + " weight --help; echo END; sleep 30'");
  ASSERT_TRUE(terminal.WaitFor("END")) << terminal.Debug();
  std::size_t widest = 0;
  std::string text;
  for (std::string row : terminal.CaptureWithHistory()) {
    row.erase(row.find_last_not_of(' ') + 1);
    widest = std::max(widest, row.size());
    text += row + "\n";
  }
  EXPECT_LE(widest, 50u) << text;
  EXPECT_GT(widest, 40u) << text;
  EXPECT_NE(text.find("Usage: keldora weight SHAPE GRADE"), std::string::npos) << text;
}

// What the user typed or set comes back on standard error with its control characters made
// visible, so that none acts on the terminal.
TEST(CommandLine, StandardErrorShowsControlCharactersAsEscapes) {
  const TempFolder folder;
  const struct {
    std::string arguments, environment, err;
  } cases[] = {
      {"\"--$(printf 'x\\033[2J')\"", "",
       "keldora: unknown option '--x\\e[2J'; keldora takes --version, --help or a command; try 'keldora --help'\n"},
      {"", "KELDORA_DATA=\"$(printf '/nowhere\\033]0;t\\007')\"",
       "keldora: KELDORA_DATA='/nowhere'$'\\033'']0;t'$'\\007': no such folder\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunKeldora(folder.path(), c.arguments, c.environment);
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// Every name the pattern's groups capture in the text.
std::set<std::string> Captured(const std::string& text, const std::regex& pattern) {
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    for (std::size_t group = 1; group < it->size(); ++group)
      if ((*it)[group].matched) names.insert((*it)[group]);
  return names;
}

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t begin = text.find(from);
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find(to, begin + from.size()) - begin);
}

// --help and the man page describe the same variables, and every variable the program's own
// code reads is among them.
TEST(CommandLine, HelpAndManPageDescribeEveryVariable) {
  const TempFolder folder;
  const std::string help = Between(RunKeldora(folder.path(), "--help").out, "\nEnvironment\n", "\n\n");
  const std::string page = Between(ReadBytes(fs::path(KELDORA_SOURCE_DIR) / "doc/keldora.1"), ".SH ENVIRONMENT", ".SH ");
  const std::set<std::string> in_help = Captured(help, std::regex(R"(\n  ([A-Z][A-Z_]+)(?:, ([A-Z][A-Z_]+))?)"));
  const std::set<std::string> in_page =
      Captured(page, std::regex(R"(\n\.TP\n\.BR? ([A-Z][A-Z_]+)(?: ", " ([A-Z][A-Z_]+))?)"));
  ASSERT_TRUE(in_help.count("KELDORA_DATA")) << help;
  EXPECT_EQ(in_help, in_page);
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELDORA_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file()) continue;
    // Every way the code reads a variable: getenv and the terminal's helpers around it.
    const std::regex read(R"re((?:getenv|EnvironmentSays|EnvironmentHas)\("([A-Z_]+)")re");
    for (const std::string& name : Captured(ReadBytes(entry.path()), read))
      EXPECT_EQ(in_help.count(name), 1u) << name << " is read in " << entry.path() << " but not described";
  }
}

TEST(DataFolder, NoneFoundEndsBeforeTheScreenWithOneLine) {
  const fs::path beside = (fs::path(KELDORA_BINARY).parent_path() / "../share/keldora").lexically_normal();
  if (fs::exists(KELDORA_INSTALLED_DATA) || fs::exists(beside)) GTEST_SKIP() << "data is installed here";
  const TempFolder folder;
  const Outcome none = RunKeldora(folder.path(), "");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "keldora: no data found: " + folder.path().string() +
                          " holds no YOVADATA, there is no folder " +
                          beside.string() + " nor " + KELDORA_INSTALLED_DATA +
                          ", and KELDORA_DATA is not set (see keldora --help)\n");
  const Outcome missing = RunKeldora(folder.path(), "", "KELDORA_DATA=no-such-folder");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "keldora: KELDORA_DATA=no-such-folder: no such folder\n");
  EXPECT_TRUE(fs::is_empty(folder.path())) << "no YOVADATA, no printer file";
}

// A document that went missing ends the program after the message: status 1 and, below the
// restored terminal, the file and the folder it was looked for in.
TEST(ErrorTrap, LostDocumentEndsWithStatus1AndALineOnStandardError) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const TempFolder folder;
  folder.CopyFromRunFolder("YOVADATA");  // the current folder has data, but not the document
  const TempFolder capture;
  const fs::path err = capture.path() / "err";
  TmuxSession terminal(folder.path(),
                       "sh -c '" + std::string(KELDORA_BINARY) + " 2>" + err.string() + "; echo status=$?; sleep 10'",
                       {"KELDORA_DATA="});
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("it lost a file")) << terminal.Debug();
  terminal.SendKeys({"Space"});
  ASSERT_TRUE(terminal.WaitFor("status=1")) << terminal.Debug();
  EXPECT_TRUE(terminal.WaitFor("it lost a file", std::chrono::milliseconds(0))) << "the message stays";
  EXPECT_EQ(ReadBytes(err), "keldora: ECONOMIC.TXT: file not found in " + folder.path().string() + "\n");
}

// As a user without rights (nobody; the tests run as root, who may read anything): a document
// or the alloy file that may not be read is refused like a lost one, and standard error names
// the file and the cause; a data folder that may not be read is refused before the screen.
TEST(ErrorTrap, WhatTheUserMayNotReadIsRefusedAndNamed) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the program as nobody";
  const struct {
    const char* locked;  // in the data folder, or "" for the folder itself
    std::vector<std::string> keys;  // that lead to the file
    std::string err;                // the line, after "keldora: " and before the folder
  } cases[] = {
      {"ECONOMIC.TXT", {"d"}, "ECONOMIC.TXT: permission denied in "},
      {"YOVADATA", {}, "YOVADATA: permission denied in "},
      {"", {}, "KELDORA_DATA="},
  };
  const auto readable = fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const TempFolder temp;
    const fs::path folder = temp.path() / "data", err = temp.path() / "err";
    fs::create_directory(folder);
    for (const char* name : {"YOVADATA", "ECONOMIC.TXT"}) fs::copy_file(RunFolder() / name, folder / name);
    for (const fs::path& path : {temp.path(), folder, folder / "YOVADATA", folder / "ECONOMIC.TXT"})
      fs::permissions(path, readable);
    fs::permissions(folder / c.locked, fs::perms::others_all, fs::perm_options::remove);
    const bool whole_folder = std::string(c.locked).empty();
    const std::string as_nobody = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
    TmuxSession terminal(folder,
                         "sh -c '" + as_nobody + KELDORA_BINARY + " 2>" + err.string() + "; echo status=$?; sleep 10'");
    if (!whole_folder) {
      if (!c.keys.empty()) {
        ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
      }
      terminal.SendKeys(c.keys);
      ASSERT_TRUE(terminal.WaitFor("it lost a file")) << terminal.Debug();
      terminal.SendKeys({"Space"});
    }
    ASSERT_TRUE(terminal.WaitFor("status=1")) << terminal.Debug();
    EXPECT_EQ(ReadBytes(err), "keldora: " + c.err + folder.string() + (whole_folder ? ": permission denied\n" : "\n"));
    if (whole_folder) {
      EXPECT_FALSE(terminal.WaitFor("Release 1.00", std::chrono::milliseconds(0))) << "before the screen";
    }
  }
}

}  // namespace
}  // namespace keldora::testing
