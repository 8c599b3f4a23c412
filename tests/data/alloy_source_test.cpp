#include "alloy_source_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grades/alloy_record_layout.h"

namespace keldora {
namespace {

std::vector<std::string> HeaderCells() {
  std::vector<std::string> names;
  for (const AlloyField& field : AlloyFieldsInRecordOrder()) names.emplace_back(field.name);
  return names;
}

// A sound row: texts named after their field, every number 1.
std::vector<std::string> SoundCells() {
  std::vector<std::string> cells;
  for (const AlloyField& field : AlloyFieldsInRecordOrder())
    cells.push_back(field.kind == FieldKind::kText ? std::string(field.name.substr(0, field.width)) : "1");
  return cells;
}

std::string Join(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) line += (line.empty() ? "" : "\t") + cell;
  return line;
}

std::size_t Column(std::string_view name) {
  const std::vector<std::string> names = HeaderCells();
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// A table of `rows` sound rows; in row `changed_row` (from 1) the cell `field` holds `cell`.
std::string Table(int rows, std::string_view field = "", std::string cell = "", int changed_row = 5) {
  std::string table = "# alloys\n" + Join(HeaderCells()) + "\n";
  for (int n = 1; n <= rows; ++n) {
    std::vector<std::string> cells = SoundCells();
    if (n == changed_row && !field.empty()) cells[Column(field)] = cell;
    table += Join(cells) + "\n";
  }
  return table;
}

TEST(AlloySourceTest, ReadsASoundTableWithCommentsBlankLinesAndCrLf) {
  std::string table = Table(27, "OtherElements", "Cr 25 \xC2\xB0 N");
  table.insert(table.find('\n', 20) + 1, "\n# a comment\r\n");
  std::string crlf;
  for (char c : table) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const AlloySource source = ReadAlloySource(crlf);
  ASSERT_EQ(source.error, "");
  ASSERT_EQ(source.rows.size(), 27u);
  EXPECT_EQ(source.rows[4].OtherElements, "Cr 25 \xF8 N");
  EXPECT_EQ(source.rows[0].CommonName, "CommonName");
  EXPECT_EQ(source.rows[0].Density, 1.0f);
}

TEST(AlloySourceTest, RefusesWhatCannotBeWrittenFaithfully) {
  struct Case {
    std::string table, error_part;
  };
  std::vector<std::string> swapped = HeaderCells();
  std::swap(swapped[0], swapped[1]);
  std::string short_row = Table(27);
  short_row.insert(short_row.find("\n", short_row.find("\n", 10) + 1) + 1, "a\tb\n");
  const Case cases[] = {
      {Table(26), "27 alloy rows needed, 26 found"},
      {Table(28), "27 alloy rows needed, 28 found"},
      {Join(swapped) + "\n", "header"},
      {short_row, "2 cells"},
      {Table(27, "CommonName", std::string(21, 'x')), "CommonName \"xxxxxxxxxxxxxxxxxxxxx\" is longer than its 20"},
      {Table(27, "AisiType", std::string("304Se1x")), "AisiType"},
      {Table(27, "UnsNumber", "S30400 \xE2\x82\xAC"), "code page 437 lacks"},
      {Table(27, "FillerMetal", "30\xFF"), "is not UTF-8"},
      {Table(27, "TensileStrength", "85,000"), "TensileStrength \"85,000\" is not a number"},
      {Table(27, "Density", ""), "Density \"\" is not a number"},
      {Table(27, "Carbon", "1e39"), "is not a number"},
      {Table(27, "Nickel", "nan"), "is not a number"},
      {Table(27, "BrinellHardness", "32768"), "out of the 16-bit range"},
      {Table(27, "ReductionOfArea", "-32769"), "out of the 16-bit range"},
      {Table(27, "SpareInteger", "1.5"), "not a whole number"},
  };
  for (const Case& c : cases) {
    const AlloySource source = ReadAlloySource(c.table);
    EXPECT_NE(source.error.find(c.error_part), std::string::npos)
        << "expected \"" << c.error_part << "\", got \"" << source.error << "\"";
  }
  EXPECT_NE(ReadAlloySource(Table(27, "Silicon", "x")).error.find("line 7:"), std::string::npos);
}

TEST(AlloySourceTest, AcceptsTheLimitsOfEachField) {
  EXPECT_EQ(ReadAlloySource(Table(27, "CommonName", std::string(20, 'x'))).error, "");
  EXPECT_EQ(ReadAlloySource(Table(27, "BrinellHardness", "-32768")).error, "");
  EXPECT_EQ(ReadAlloySource(Table(27, "BrinellHardness", "32767")).error, "");
  EXPECT_EQ(ReadAlloySource(Table(27, "SpareText1", "")).error, "");
}

TEST(AlloySourceTest, ReadsATableOfTheRowCountItIsGiven) {
  EXPECT_EQ(ReadAlloySource(Table(19), 19).error, "");
  EXPECT_EQ(ReadAlloySource(Table(19), 19).rows.size(), 19u);
  EXPECT_EQ(ReadAlloySource(Table(27), 19).error, "19 alloy rows needed, 27 found");
  EXPECT_EQ(ReadAlloySource(Table(19)).error, "27 alloy rows needed, 19 found");
}

TEST(AlloySourceTest, EncodesTextsPaddedNumbersLittleEndianAndReservedBytesZero) {
  AlloyRow row;
  row.CommonName = "18-8";
  row.AisiType = "304";
  row.BrinellHardness = -1;
  row.ServiceTemperature = 27;
  row.SpareCode7 = "abcd";
  const Record record = EncodeAlloyRecord(row);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()), 26), "18-8" + std::string(16, ' ') + "304   ");
  EXPECT_EQ(record[43], 0xFF);
  EXPECT_EQ(record[44], 0xFF);
  EXPECT_EQ(std::vector<int>(record.begin() + 181, record.begin() + 185), (std::vector<int>{0x00, 0x00, 0xD8, 0x41}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()) + 283, 4), "abcd");
  for (std::size_t i = 137; i < 147; ++i) EXPECT_EQ(record[i], 0) << i;
  for (std::size_t i = kAlloyFieldsEnd; i < kRecordLength; ++i) EXPECT_EQ(record[i], 0) << i;
  EXPECT_EQ(record[77], ' ');  // an empty text is all blanks
}

}  // namespace
}  // namespace keldora
