// The subcommands as a script meets them: the real binary without a terminal, on the bundled
// data, each output against a file checked by reading it. When a change to the data or a
// layout is meant, rewrite the files with
//   KELDORA_UPDATE_GOLDEN=1 ctest --test-dir build -R Commands
// and read the difference (git diff tests/golden/commands) before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "grades/alloy_file_fixture.h"
#include "support/binary_run.h"
#include "support/data_files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kExpected = fs::path(KELDORA_GOLDEN_DIR) / "commands";

bool Updating() {
  const char* update = std::getenv("KELDORA_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

// The bundled data, no remembered units, and the units named on each command line.
Outcome OnBundledData(const std::string& arguments) {
  const TempFolder elsewhere;
  return RunKeldora(elsewhere.path(), arguments,
                    "KELDORA_DATA='" + RunFolder().string() + "' XDG_CONFIG_HOME='" + elsewhere.path().string() + "'");
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out) << "cannot write " << path;
}

struct OutputCase {
  const char* arguments;
  const char* file;  // in tests/golden/commands
};

// One case of each subcommand, and of each format.
const OutputCase kOutputs[] = {
    {"grades --units us", "grades.txt"},
    {"sheet 316 --units us", "sheet_316.txt"},
    {"compare 304L 316L 410 --units us", "compare_304L_316L_410.txt"},
    // Minimums where typical strengths are missing, limits that are no maximum, a PREN half.
    {"compare 303 201 420 904L --units us", "compare_303_201_420_904L.txt"},
    {"compare 304L 316L --units si --format csv", "compare_304L_316L_si.csv"},
    {"weight pipe 304 2in 0.25in 20ft --units us", "weight_pipe_304.txt"},
    {"weight wire 304 12 100ft --units si --format csv", "weight_wire_304_si.csv"},
    {"search pitting chloride --units us", "search_pitting_chloride.txt"},
    {"search pitting chloride --format csv", "search_pitting_chloride.csv"},
    {"search chloride --count", "search_chloride_count.txt"},
    {"search pitting chloride -l", "search_pitting_chloride_files.txt"},
    {"show --list", "show_list.txt"},
    {"export --units us --format csv", "export.csv"},
    {"xref 316L 2101 --units us", "xref_316L_2101.txt"},
    {"xref --all --format csv --units us", "xref_all.csv"},
    {"find 'pren>=32' 'yield_strength_mpa>=450' --units si", "find_pren_yield_si.txt"},
    {"crc --sea 0.5 --so2 5 --washing rain", "crc_sea_500m.txt"},
    {"crc --f1 -3 --f2 0 --f3 0 --format csv", "crc_ii.csv"},
};

TEST(Commands, EachWritesWhatItsFileHolds) {
  for (const OutputCase& test : kOutputs) {
    SCOPED_TRACE(test.arguments);
    const Outcome outcome = OnBundledData(test.arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    if (Updating()) Write(kExpected / test.file, outcome.out);
    EXPECT_EQ(outcome.out, ReadBytes(kExpected / test.file));
  }
}

// JSON is checked by reading it back: values as numbers, texts as texts, null where a grade
// has no value, keys naming their units.
TEST(Commands, JsonReadsBackAsItsFileReads) {
  const struct {
    const char* arguments;
    const char* file;
  } cases[] = {
      {"sheet 17-4PH --units si --format json", "sheet_17-4PH_si.json"},
      {"compare 304 430 --units us --format json", "compare_304_430.json"},
      {"weight plate 304 48in 96in 0.25in --format json --units us", "weight_plate_304.json"},
      {"xref 409 --format json --units us", "xref_409.json"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.arguments);
    const Outcome outcome = OnBundledData(test.arguments);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    if (Updating()) Write(kExpected / test.file, outcome.out);
    const auto json = nlohmann::json::parse(outcome.out);
    EXPECT_EQ(json, nlohmann::json::parse(ReadBytes(kExpected / test.file)));
  }
  const auto sheet = nlohmann::json::parse(OnBundledData("sheet 17-4PH --units si --format json").out);
  EXPECT_TRUE(sheet.at("tensile_strength_mpa").is_number());
  EXPECT_TRUE(sheet.at("service_temperature_c").is_null()) << "no value in the table";
  EXPECT_EQ(sheet.at("designation"), "17-4PH");
  const auto plate = nlohmann::json::parse(OnBundledData("weight plate 304 48in 96in 0.25in --format json").out);
  EXPECT_NEAR(plate.at("weight_lb").get<double>(), 334.08, 0.005);  // the sheet calculator's case
  EXPECT_NEAR(plate.at("weight_kg").get<double>(), 151.54, 0.005);
}

// Any name of a grade opens it; one that is only comparable says so on standard error, and the
// output is the grade's own.
TEST(Commands, NamesInEveryStandardOpenTheirGradeAndAComparableOneIsNoted) {
  const Outcome sheet = OnBundledData("sheet SUS316L --units us");
  EXPECT_EQ(sheet.status, 0);
  EXPECT_EQ(sheet.err, "");
  EXPECT_EQ(sheet.out, OnBundledData("sheet 316L --units us").out);
  EXPECT_NE(sheet.out.find("Grade: 316L"), std::string::npos) << "the text sheet names its grade";
  EXPECT_NE(sheet.out.find("EN 1.4404  X2CrNiMo17-12-2"), std::string::npos);
  const Outcome comparable = OnBundledData("compare S31803 06Cr19Ni10 --format csv --units us");
  EXPECT_EQ(comparable.status, 0);
  EXPECT_EQ(comparable.err, "keldora: UNS S31803 is comparable to 2205, not identical: S31803 has lower N "
                            "(0.08-0.20 %), Cr (21.0-23.0 %) and Mo (2.5-3.5 %) ranges than S32205\n");
  EXPECT_EQ(comparable.out, OnBundledData("compare 2205 304 --format csv --units us").out);
}

// Names of choices in any letter case, grades between blanks or commas as the alloy list
// reads them, and words after --, give what the plain line gives.
TEST(Commands, ChoicesInAnyCaseAndGradesBetweenCommas) {
  const struct {
    const char* plain;
    const char* written;
  } cases[] = {
      {"grades --format csv --units us", "grades --format CSV --units US"},
      {"compare 304 316 --format json --units si", "compare 304 316 --format Json --units SI"},
      {"weight plate 304 1in 2in 3in --units us", "weight PLATE 304 1in 2in 3in --units Us"},
      {"compare 304L 316L --units us", "compare 304L,316L --units us"},
      {"compare 304L 316L --units us", "compare 304L, 316L --units us"},
      {"compare 304L 316L 2205 --units us", "compare '304L 316L' ,2205 --units us"},
      {"grades", "-- grades"},                                        // a command may follow --
      {"sheet 316L --units us", "sheet --units us -- 316L"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.written);
    const Outcome plain = OnBundledData(test.plain);
    ASSERT_EQ(plain.status, 0) << plain.err;
    const Outcome written = OnBundledData(test.written);
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.err, "");
    EXPECT_EQ(written.out, plain.out);
  }
}

// CSV and JSON keep their keys and units whatever the guide remembers; text follows it.
TEST(Commands, RecordsFollowOnlyTheUnitsOption) {
  const TempFolder config;
  fs::create_directories(config.path() / "keldora");
  Write(config.path() / "keldora/settings", "units = si\n");
  const std::string environment =
      "KELDORA_DATA='" + RunFolder().string() + "' XDG_CONFIG_HOME='" + config.path().string() + "'";
  const Outcome json = RunKeldora(config.path(), "sheet 316 --format json", environment);
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(nlohmann::json::parse(json.out).contains("tensile_strength_psi"));
  const Outcome csv = RunKeldora(config.path(), "export --format csv", environment + " KELDORA_UNITS=si");
  EXPECT_EQ(csv.out, ReadBytes(kExpected / "export.csv")) << "in US units, as without a setting";
  const Outcome asked = RunKeldora(config.path(), "sheet 316 --format json --units si", environment);
  EXPECT_TRUE(nlohmann::json::parse(asked.out).contains("tensile_strength_mpa"));
  const Outcome text = RunKeldora(config.path(), "sheet 316", environment);
  EXPECT_NE(text.out.find("MPa"), std::string::npos) << text.out;
}

// A document is shown as its file holds it, in UTF-8 with line feeds.
TEST(Commands, ShowWritesTheWholeDocument) {
  const Outcome outcome = OnBundledData("show 'heat treating of stainless steels'");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::string expected;
  for (const char byte : ReadBytes(fs::path(KELDORA_DATA_DIR) / "HeaTreat.txt"))
    if (byte != '\r') expected += byte;
  if (!expected.empty() && expected.back() != '\n') expected += '\n';
  EXPECT_EQ(outcome.out, Cp437ToUtf8(expected));
  EXPECT_EQ(OnBundledData("show heatreat").out, outcome.out) << "by its file name, without its extension";
}

// A document's control bytes reach standard output as escapes, which act on no terminal;
// tabs stay, and --raw gives the bytes as they are.
TEST(Commands, ControlBytesOfADocumentAreShownAsEscapes) {
  const TempFolder data;
  data.CopyFromRunFolder("YOVADATA");
  data.Write("HeaTreat.txt", std::string("zqx\x1b[2J\tend\x07\x7f\x1b]0;title\x07\r\nnext\r\n"));
  const std::string environment = "KELDORA_DATA='" + data.path().string() + "'";
  const Outcome shown = RunKeldora(data.path(), "show heatreat", environment);
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out, "zqx\\e[2J\tend\\x07\\x7f\\e]0;title\\x07\nnext\n");
  const Outcome raw = RunKeldora(data.path(), "show heatreat --raw", environment);
  EXPECT_EQ(raw.out, "zqx\x1b[2J\tend\x07\x7f\x1b]0;title\x07\nnext\n");
  const Outcome found = RunKeldora(data.path(), "search zqx", environment);
  EXPECT_NE(found.out.find("zqx\\e[2J\tend\\x07"), std::string::npos) << found.out;
  EXPECT_EQ(found.out.find('\x1b'), std::string::npos);
}

// So do the alloy file's, in the list, the text export and CSV; JSON escapes them its own way.
TEST(Commands, ControlBytesOfTheAlloyFileAreShownAsEscapes) {
  const TempFolder data;
  AlloyRow row = FullAlloy();
  row.CommonName = "Type\x1b[2J316\x07";
  WriteAlloyFile(data, {row});
  const std::string environment = "KELDORA_DATA='" + data.path().string() + "'";
  const struct {
    const char* arguments;
    const char* shown;
  } cases[] = {
      {"export --format csv", "Type\\e[2J316\\x07"},
      {"export --format json", "Type\\u001b[2J316\\u0007"},
      {"export", "Type"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.arguments);
    const Outcome outcome = RunKeldora(data.path(), test.arguments, environment);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find(test.shown), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find_first_of("\x1b\x07"), std::string::npos);
  }
}

TEST(Commands, FailuresAndWrongCommandLinesEndWithTheirStatus) {
  const TempFolder documents_only;
  documents_only.CopyFromRunFolder("ECONOMIC.TXT");
  const TempFolder one_lost;  // every document but one
  for (const fs::path& document : BundledDocuments())
    if (document.filename() != "PITTING.TXT") one_lost.CopyFromRunFolder(document.filename().string());
  const struct {
    std::string arguments;
    std::string environment;
    int status;
    std::string err;
  } cases[] = {
      {"sheet 2207", "", 1, "keldora: no grade is named '2207' (keldora grades lists them)\n"},
      {"compare 304 2207", "", 1, "keldora: no grade is named '2207' (keldora grades lists them)\n"},
      {"grades", "KELDORA_DATA=/no/such/folder", 1, "keldora: KELDORA_DATA=/no/such/folder: no such folder\n"},
      {"sheet 304", "KELDORA_DATA='" + documents_only.path().string() + "'", 1,
       "keldora: YOVADATA: file not found in " + documents_only.path().string() + "\n"},
      {"show NOSUCH", "", 1, "keldora: no document is called 'NOSUCH' (keldora show --list lists them)\n"},
      {"search qqqzzz", "", 1, ""},  // as grep: nothing found, nothing said
      {"search qqqzzz", "KELDORA_DATA='" + one_lost.path().string() + "'", 1,
       "keldora: PITTING.TXT: not found in " + one_lost.path().string() + ", left out of the search\n"},
      {"show", "", 2, "keldora: show needs DOCUMENT (a title or a file name) or --list; try 'keldora show --help'\n"},
      {"compare 304 304", "", 2, "keldora: compare takes 2 to 4 different grades, not 1\n"},
      {"compare 304,316,410,430,2205", "", 2, "keldora: compare takes 2 to 4 different grades, not more\n"},
      {"compare '304, 2207'", "", 1, "keldora: no grade is named '2207' (keldora grades lists them)\n"},
      {"compare 304 316 -- -410", "", 1, "keldora: no grade is named '-410' (keldora grades lists them)\n"},
      {"-- sheet -- 316 317", "", 2, "keldora: sheet takes only GRADE, not also '316'; try 'keldora sheet --help'\n"},
      {"weight plate 304 48 96in 1in", "", 2,
       "keldora: '48' is not a dimension: a positive number and its unit, as 10mm, 0.25in, 3m or 10ft\n"},
      {"weight pipe 304 1in 0.6in 3m", "", 2, "keldora: the pipe 1in x 0.6in x 3m: the wall is thicker than half the outside diameter\n"},
      {"weight bar 304 1in", "", 2, "keldora: usage: keldora weight bar GRADE DIAMETER LENGTH [--pieces N] (dimensions with units: "
                                    "10mm, 0.25in, 3m, 10ft)\n"},
      {"sheet 1.4833", "", 1, "keldora: '1.4833' could be 309 or 309S; name one of them\n"},
      {"xref 1.4310", "", 1, "keldora: '1.4310' could be 301 or 302; name one of them\n"},
      {"xref", "", 2, "keldora: xref needs a grade, or --all for every grade\n"},
      {"xref --all 304", "", 2, "keldora: xref takes --all or grades, not both\n"},
      {"sheet 316 --format xml", "", 2,
       "keldora: sheet: --format takes text, csv or json, not 'xml'; try 'keldora sheet --help'\n"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.arguments);
    const TempFolder elsewhere;
    const std::string data = test.environment.empty() ? "KELDORA_DATA='" + RunFolder().string() + "'" : test.environment;
    const Outcome outcome = RunKeldora(elsewhere.path(), test.arguments, data);
    EXPECT_EQ(outcome.status, test.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, test.err);
    EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "a command writes nothing";
  }
  EXPECT_FALSE(fs::exists(documents_only.path() / "YOVADATA")) << "a command creates no alloy file";
}

// In a pipe, with no terminal anywhere (a new session, no TERM): the same text, no escapes.
TEST(Commands, SheetThroughAPipeWithoutATerminal) {
  const TempFolder folder;
  const fs::path out = folder.path() / "out";
  const std::string command = "cd '" + folder.path().string() + "' && env -u TERM -u KELDORA_UNITS KELDORA_DATA='" +
                              RunFolder().string() + "' setsid bash -c 'set -o pipefail; " + KELDORA_BINARY +
                              " sheet 316 --units us </dev/null 2>&1 | cat' >'" + out.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  const std::string text = ReadBytes(out);
  EXPECT_EQ(text, ReadBytes(kExpected / "sheet_316.txt"));
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace keldora::testing
