// CSV lines as RFC 4180 has them, which a spreadsheet or Python's csv module reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/records.h"

namespace keldora::testing {
namespace {

TEST(CsvLine, QuotesOnlyTheFieldsThatNeedItAndDoublesTheirQuotes) {
  const struct {
    std::vector<std::string> fields;
    std::string line;
  } cases[] = {
      {{"304", "18-8", ""}, "304,18-8,\r\n"},
      {{"Food, dairy"}, "\"Food, dairy\"\r\n"},
      {{"6\" pipe", "x"}, "\"6\"\" pipe\",x\r\n"},
      {{"\"\""}, "\"\"\"\"\"\"\r\n"},
      {{"two\nlines", "a\r\nb", "cr\ronly"}, "\"two\nlines\",\"a\r\nb\",\"cr\ronly\"\r\n"},
      {{"tab\there", "semi;colon", " blank "}, "tab\there,semi;colon, blank \r\n"},
  };
  for (const auto& test : cases) EXPECT_EQ(CsvLine(test.fields), test.line) << test.line;
}

}  // namespace
}  // namespace keldora::testing
