// `keldora find` on the bundled data, and the reading of conditions it shares with the alloy
// list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commands/grade_conditions.h"
#include "support/binary_run.h"
#include "support/data_files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

Outcome Find(const std::string& arguments) {
  const TempFolder elsewhere;
  return RunKeldora(elsewhere.path(), "find " + arguments,
                    "KELDORA_DATA='" + RunFolder().string() + "' XDG_CONFIG_HOME='" + elsewhere.path().string() + "'");
}

// The designations of the table's rows, in order.
std::vector<std::string> Designations(const std::string& out) {
  std::vector<std::string> rows;
  std::size_t start = out.find('\n') + 1;  // past the header
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    if (line.find("match") != std::string::npos) break;
    rows.push_back(line.substr(0, line.find(' ')));
    start = end + 1;
  }
  return rows;
}

TEST(Find, ConditionsAreReadWhateverTheBlanks) {
  using Kind = ConditionProblem::Kind;
  const struct {
    const char* line;
    std::vector<std::string> keys, values;
    Kind problem;
  } cases[] = {
      {"pren>=32 family=duplex", {"pren", "family"}, {"32", "duplex"}, Kind::kNone},
      {"PREN >= 32, chromium_pct<25", {"pren", "chromium_pct"}, {"32", "25"}, Kind::kNone},
      {"family=precipitation hardening pren!=0", {"family", "pren"}, {"precipitation hardening", "0"}, Kind::kNone},
      {"pren>", {}, {}, Kind::kNoValue},
      {">=32", {}, {}, Kind::kNoKey},
      {"304 pren>3", {}, {}, Kind::kNoKey},
      {"pren!32", {}, {}, Kind::kNoValue},
      {"304L", {}, {}, Kind::kNoCondition},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    const ParsedConditions parsed = ParseConditions(test.line);
    EXPECT_EQ(parsed.problem.kind, test.problem);
    std::vector<std::string> keys, values;
    for (const Condition& condition : parsed.conditions) {
      keys.push_back(condition.key);
      values.push_back(condition.value);
    }
    EXPECT_EQ(keys, test.keys);
    EXPECT_EQ(values, test.values);
  }
}

TEST(Find, BestFirstByTheFirstKeyAndWhatWasLeftOut) {
  const Outcome both = Find("'pren>=32' 'yield_strength_psi>=60000' --units us");
  ASSERT_EQ(both.status, 0) << both.err;
  EXPECT_EQ(Designations(both.out), std::vector<std::string>{"2205"});
  // 2507, 904L, 6Mo and XM-19 have the PREN but no yield strength in the tables.
  EXPECT_NE(both.out.find("1 grade matches; 4 left out for want of a value"), std::string::npos) << both.out;

  const Outcome duplex = Find("FAMILY=Duplex --units us");
  EXPECT_EQ(Designations(duplex.out), (std::vector<std::string>{"2205", "2304", "2507", "2101"})) << "the list's order";
  EXPECT_EQ(Designations(Find("family=duplex --sort=-pren").out), (std::vector<std::string>{"2507", "2205", "2101", "2304"}));
  EXPECT_EQ(Designations(Find("family=duplex --sort pren").out), (std::vector<std::string>{"2304", "2101", "2205", "2507"}));
  EXPECT_EQ(Designations(Find("'pren<12' --units us").out).front(), "409") << "lowest first after <";
  // A key of the other units' records is understood, and shown as it was named.
  const Outcome si = Find("'yield_strength_mpa>=450' --units us");
  const std::vector<std::string> strongest = Designations(si.out);
  ASSERT_GE(strongest.size(), 3u) << si.out;
  EXPECT_EQ(std::vector<std::string>(strongest.begin(), strongest.begin() + 3),
            (std::vector<std::string>{"17-4PH", "17-7PH", "15-5PH"}))
      << "1275, 1275 (in the list's order) and 1140 MPa";
  EXPECT_NE(si.out.find("yield_strength_mpa"), std::string::npos);
}

TEST(Find, RecordsInCsvAndJson) {
  const Outcome json = Find("family=duplex 'pren>30' --format json --units si");
  ASSERT_EQ(json.status, 0) << json.err;
  const auto records = nlohmann::json::parse(json.out);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].at("designation"), "2205") << "in the list's order after =";
  EXPECT_EQ(records[1].at("family"), "duplex");
  EXPECT_TRUE(records[0].at("yield_strength_mpa").is_number());
  EXPECT_TRUE(records[1].at("yield_strength_mpa").is_null()) << "2507 has none in the tables";
  const auto every = nlohmann::json::parse(Find("'pren>=0' --format json").out);
  EXPECT_EQ(every.size(), 46u);
  for (const auto& grade : every) EXPECT_TRUE(grade.at("family").is_string()) << grade.at("designation") << " has no family";
  const Outcome csv = Find("'family=super-austenitic' --format csv");
  EXPECT_EQ(csv.out.substr(csv.out.find("\r\n") + 2, 4), "6Mo,");
}

TEST(Find, RefusalsNameTheKeys) {
  const struct {
    const char* arguments;
    int status;
    const char* said;
  } cases[] = {
      {"bogus=1", 2, "no key is named 'bogus'; the keys are designation, uns_number, en_number"},
      {"'pren>=high'", 2, "pren takes a number, not 'high'"},
      {"'family>duplex'", 2, "family is a text: only = and != compare it"},
      {"family=duplex --sort=-colour", 2, "no key is named 'colour'"},
      {"304L", 2, "no condition"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.arguments);
    const Outcome outcome = Find(test.arguments);
    EXPECT_EQ(outcome.status, test.status);
    EXPECT_NE(outcome.err.find(test.said), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("pren"), std::string::npos) << "the keys are named";
    EXPECT_EQ(outcome.out, "");
  }
  const Outcome none = Find("'pren>=99'");
  EXPECT_EQ(none.status, 1) << "as grep, when nothing matches";
  EXPECT_EQ(none.out, "No grade matches\n");
  const Outcome no_rows = Find("'pren>=99' --format csv");
  EXPECT_EQ(no_rows.out.substr(0, 32), "designation,uns_number,en_number") << "the header alone";
  EXPECT_EQ(Find("'pren>=99' --format json").out, "[]\n");
}

}  // namespace
}  // namespace keldora::testing
