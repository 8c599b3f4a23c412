// tools/install-dependencies decides what to install and how: run with nothing on its PATH but
// recording stand-ins for the package tools, id and sudo.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/data_files.h"
#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(KELDORA_SOURCE_DIR) / "tools/install-dependencies";

// Each stand-in writes its command line to $FAKE_LOG. dpkg-query knows the packages in
// $FAKE_INSTALLED; apt-cache knows every package once the lists are there ($FAKE_LISTS, or an
// update); apt-get install fails while $FAKE_INSTALL_FAILS says so ("always", or "until-update").
const std::vector<std::pair<std::string, std::string>> kStandIns = {
    {"dpkg-query", R"(for p in $FAKE_INSTALLED; do [[ $p == "${@: -1}" ]] && { printf installed; exit 0; }; done
echo "dpkg-query: no packages found matching ${@: -1}" >&2; exit 1)"},
    {"apt-cache",
     R"([[ -n ${FAKE_LISTS-} || -e $FAKE_LOG.updated ]] || { echo "E: No packages found" >&2; exit 100; })"},
    {"apt-get", R"(echo "DEBIAN_FRONTEND=${DEBIAN_FRONTEND-} apt-get $*" >>"$FAKE_LOG"
if [[ $1 == update ]]; then : >"$FAKE_LOG.updated"; exit 0; fi
case ${FAKE_INSTALL_FAILS-} in
  always) exit 100 ;;
  until-update) [[ -e $FAKE_LOG.updated ]] || exit 100 ;;
esac)"},
    {"id", R"(echo "${FAKE_UID:-0}")"},
    {"sudo", R"(echo "sudo" >>"$FAKE_LOG"
while [[ $1 == *=* ]]; do export "$1"; shift; done
exec "$@")"},
};

struct Outcome {
  int status = -1;
  std::vector<std::string> calls;  // the stand-ins' command lines, in order
  std::string err;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The script run on a PATH that holds only the stand-ins named in `commands`.
Outcome RunScript(const std::string& arguments, const std::set<std::string>& commands, const std::string& environment) {
  const TempFolder scratch;
  const fs::path bin = scratch.path() / "bin", log = scratch.path() / "log", err = scratch.path() / "err";
  fs::create_directory(bin);
  for (const auto& [name, body] : kStandIns) {
    if (commands.count(name) == 0) continue;
    scratch.Write("bin/" + name, "#!/bin/bash\n" + body + "\n");
    fs::permissions(bin / name, fs::perms::owner_all);
  }
  scratch.Write("log", "");
  const std::string command = "/usr/bin/env -i PATH=" + ShellQuoted(bin.string()) + " FAKE_LOG=" +
                              ShellQuoted(log.string()) + " " + environment + " /bin/bash " +
                              ShellQuoted(kScript.string()) + " " + arguments + " 2>" + ShellQuoted(err.string());
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Lines(ReadBytes(log)), ReadBytes(err)};
}

std::vector<std::string> Listed(const std::string& set) {
  return Lines(RunCommand("/bin/bash " + ShellQuoted(kScript.string()) + " --list " + set));
}

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

TEST(InstallDependencies, InstallsWhatIsMissingAsRootOrThroughSudo) {
  const std::vector<std::string> wanted = Listed("test");
  ASSERT_GT(wanted.size(), 10u);
  // Everything but two, one of them from the run set and one from the tests'.
  const std::vector<std::string> missing = {"libpango1.0-dev", "tmux"};
  std::vector<std::string> installed;
  for (const std::string& package : wanted)
    if (package != missing[0] && package != missing[1]) installed.push_back(package);
  const std::string have = "FAKE_INSTALLED=" + ShellQuoted(Joined(installed));
  const std::string have_all = "FAKE_INSTALLED=" + ShellQuoted(Joined(wanted));
  const std::string install =
      "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends " + Joined(missing);
  const std::string update = "DEBIAN_FRONTEND=noninteractive apt-get update";
  const std::set<std::string> all = {"dpkg-query", "apt-cache", "apt-get", "id", "sudo"};
  const std::set<std::string> no_sudo = {"dpkg-query", "apt-cache", "apt-get", "id"};
  const struct {
    const char* what;
    std::set<std::string> commands;
    std::string environment;
    int status;
    std::vector<std::string> calls;
    std::string err;  // a part of what it says
  } cases[] = {
      {"nothing missing: nothing run, no root needed", no_sudo, have_all + " FAKE_UID=1000", 0, {}, ""},
      {"root with package lists: only the missing ones", all, have + " FAKE_LISTS=1", 0, {install},
       "installing libpango1.0-dev tmux"},
      {"root on a new system: the lists first", all, have, 0, {update, install}, ""},
      {"another user: through sudo", all, have + " FAKE_LISTS=1 FAKE_UID=1000", 0, {"sudo", install}, ""},
      {"another user without sudo: says what root must install", no_sudo, have + " FAKE_LISTS=1 FAKE_UID=1000", 1, {},
       "as root, run: apt-get install libpango1.0-dev tmux"},
      {"lists too old for the files they name: updated once", all,
       have + " FAKE_LISTS=1 FAKE_INSTALL_FAILS=until-update", 0,
       {install, update, install}, ""},
      {"an install that fails fails the script", all, have + " FAKE_LISTS=1 FAKE_INSTALL_FAILS=always", 1,
       {install, update, install}, "apt-get could not install libpango1.0-dev tmux"},
      {"no apt: names every package to install", {"id", "sudo"}, "", 1, {}, Joined(wanted)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = RunScript("test", c.commands, c.environment);
    EXPECT_EQ(outcome.status, c.status) << outcome.err;
    EXPECT_EQ(outcome.calls, c.calls) << outcome.err;
    EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(RunScript("tests", all, have).status, 2) << "an unknown set";
}

// run < test < ci, and run < package (what makes the Debian package) < ci.
TEST(InstallDependencies, EachSetHoldsTheOneBelowIt) {
  for (const auto& chain : {std::vector<std::string>{"run", "test", "ci"}, std::vector<std::string>{"run", "package", "ci"}}) {
    for (std::size_t below = 0; below + 1 < chain.size(); ++below) {
      SCOPED_TRACE(chain[below]);
      const std::vector<std::string> lower = Listed(chain[below]), upper = Listed(chain[below + 1]);
      const std::set<std::string> above(upper.begin(), upper.end());
      for (const std::string& package : lower) EXPECT_EQ(above.count(package), 1u) << package;
      EXPECT_GT(above.size(), lower.size());
    }
  }
  const std::vector<std::string> package = Listed("package");
  for (const char* needed : {"dpkg-dev", "file"})  // cpack's Debian generator stops without them
    EXPECT_NE(std::find(package.begin(), package.end(), needed), package.end()) << needed;
}

// The README lists the packages for people who install by hand: the same as the script's.
TEST(InstallDependencies, ReadmeListsTheSamePackages) {
  const std::string readme = ReadBytes(fs::path(KELDORA_SOURCE_DIR) / "README.md");
  const auto listed_after = [&readme](const std::string& lead) {
    const std::size_t begin = readme.find(lead);
    if (begin == std::string::npos) return std::string("(not found: " + lead + ")");
    const std::size_t from = begin + lead.size();
    std::string words = readme.substr(from, readme.find('`', from) - from);
    for (char& c : words) c = c == '\n' ? ' ' : c;
    return words;
  };
  const std::vector<std::string> run = Listed("run"), test = Listed("test");
  EXPECT_EQ(listed_after("To build and run: `"), Joined(run));
  const std::vector<std::string> test_only(test.begin() + static_cast<long>(run.size()), test.end());
  EXPECT_EQ(listed_after("For the tests, besides: `"), Joined(test_only));
}

}  // namespace
}  // namespace keldora::testing
