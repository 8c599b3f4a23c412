#include "grades/alloy_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/failure.h"
#include "files/files.h"
#include "support/padded.h"
#include "support/program_harness.h"

namespace keldora {
namespace {

using namespace std::string_literals;
using testing::Padded;
using testing::TempFolder;

std::vector<int> g_failures;
void RecordFailure(int number) { g_failures.push_back(number); }

// Offsets written out by hand from the record layout, so a wrong offset in the program's own
// layout table shows up here.
struct TextAt {
  std::string AlloyRow::*member;
  std::size_t offset, width;
};
const TextAt kTexts[] = {
    {&AlloyRow::CommonName, 0, 20},   {&AlloyRow::UnsNumber, 26, 9},
    {&AlloyRow::FillerMetal, 35, 6},  {&AlloyRow::SpareText1, 47, 30},
    {&AlloyRow::TypicalApplication, 77, 30}, {&AlloyRow::SpareText2, 107, 30},
    {&AlloyRow::OtherElements, 147, 30}, {&AlloyRow::SpareCode1, 265, 3},
    {&AlloyRow::SpareCode2, 268, 3},  {&AlloyRow::SpareCode3, 271, 3},
    {&AlloyRow::SpareCode4, 274, 3},  {&AlloyRow::SpareCode5, 277, 3},
    {&AlloyRow::SpareCode6, 280, 3},  {&AlloyRow::SpareCode7, 283, 4},
    {&AlloyRow::SpareCode8, 287, 3},
};
struct NumberAt {
  float AlloyRow::*member;
  std::size_t offset;
};
const NumberAt kIntegers[] = {
    {&AlloyRow::ReductionOfArea, 41}, {&AlloyRow::BrinellHardness, 43}, {&AlloyRow::SpareInteger, 45}};
const NumberAt kSingles[] = {
    {&AlloyRow::Density, 177},          {&AlloyRow::ServiceTemperature, 181},
    {&AlloyRow::TensileStrength, 185},  {&AlloyRow::YieldStrength, 189},
    {&AlloyRow::Elongation, 193},       {&AlloyRow::ElectricalResistivity, 197},
    {&AlloyRow::Nickel, 201},           {&AlloyRow::Chromium, 205},
    {&AlloyRow::Molybdenum, 209},       {&AlloyRow::Carbon, 213},
    {&AlloyRow::Manganese, 217},        {&AlloyRow::Phosphorus, 221},
    {&AlloyRow::Sulfur, 225},           {&AlloyRow::Silicon, 229},
    {&AlloyRow::ExpansionCoef200, 233}, {&AlloyRow::ExpansionCoef1000, 237},
    {&AlloyRow::ThermalConductivity200, 241}, {&AlloyRow::ThermalConductivity500, 245},
    {&AlloyRow::ElasticModulus, 249},   {&AlloyRow::SpecificHeat, 253},
    {&AlloyRow::ImpactStrength, 257},   {&AlloyRow::EnduranceLimit, 261},
};

void PutText(std::string& record, std::size_t offset, std::size_t width, const std::string& text) {
  record.replace(offset, width, Padded(text, width));
}
std::string FieldText(int n, std::size_t offset) { return std::to_string(n) + "@" + std::to_string(offset); }
void PutInt16(std::string& record, std::size_t offset, std::uint16_t bits) {
  record[offset] = static_cast<char>(bits & 0xFF);
  record[offset + 1] = static_cast<char>(bits >> 8);
}
void PutSingle(std::string& record, std::size_t offset, float value) {
  auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i, bits >>= 8) record[offset + i] = static_cast<char>(bits & 0xFF);
}

// Record n: every field holds a value that names the record and the field; the reserved
// bytes hold 0xEE, which no field may pick up.
std::string NumberedRecord(int n) {
  std::string record(512, '\xEE');
  PutText(record, 20, 6, "T" + std::to_string(n));
  for (const TextAt& text : kTexts) PutText(record, text.offset, text.width, FieldText(n, text.offset));
  for (const NumberAt& number : kIntegers) PutInt16(record, number.offset, static_cast<std::uint16_t>(n * 1000 + number.offset));
  for (const NumberAt& number : kSingles) PutSingle(record, number.offset, static_cast<float>(n) + static_cast<float>(number.offset) / 1000);
  return record;
}

std::string NumberedRecords(int count) {
  std::string file;
  for (int n = 1; n <= count; ++n) file += NumberedRecord(n);
  return file;
}

void ExpectNumberedRow(const AlloyRow& row, int n) {
  SCOPED_TRACE("row " + std::to_string(n));
  EXPECT_EQ(row.AisiType, "T" + std::to_string(n));
  for (const TextAt& text : kTexts)
    EXPECT_EQ(row.*text.member, Padded(FieldText(n, text.offset), text.width)) << "text at " << text.offset;
  for (const NumberAt& number : kIntegers)
    EXPECT_EQ(row.*number.member, static_cast<float>(n * 1000 + number.offset)) << "integer at " << number.offset;
  for (const NumberAt& number : kSingles)
    EXPECT_EQ(row.*number.member, static_cast<float>(n) + static_cast<float>(number.offset) / 1000)
        << "single at " << number.offset;
}

class AlloyTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_folder_ = DataFolder();
    SetDataFolder(folder_.path());
    g_failures.clear();
    SetFailureHandler(RecordFailure);
    CreateAlloyTable();
  }
  void TearDown() override {
    CloseFile();
    SetFailureHandler(nullptr);
    SetDataFolder(saved_folder_);
  }
  void WriteAlloyFile(const std::string& bytes) { folder_.Write("YOVADATA", bytes); }
  std::filesystem::path AlloyFile() const { return folder_.path() / "YOVADATA"; }

  TempFolder folder_;
  std::filesystem::path saved_folder_;
};

TEST_F(AlloyTableTest, CreateGivesCount27AndRows0To27Empty) {
  EXPECT_EQ(AlloyCount, 27);
  ASSERT_EQ(AlloyTable.size(), 28u);
  EXPECT_EQ(AlloyTable[27].CommonName, "");
  EXPECT_EQ(AlloyTable[27].Density, 0.0f);
}

TEST_F(AlloyTableTest, ExactFileLoadsEveryFieldOfAll27Records) {
  WriteAlloyFile(NumberedRecords(27));
  LoadAlloyTable();
  EXPECT_TRUE(g_failures.empty());
  for (int n = 1; n <= 27; ++n) ExpectNumberedRow(AlloyTable[n], n);
}

TEST_F(AlloyTableTest, LongerFileLoadsTheFirst27AndIgnoresTheRest) {
  WriteAlloyFile(NumberedRecords(30));
  LoadAlloyTable();
  ASSERT_EQ(AlloyTable.size(), 28u);
  ExpectNumberedRow(AlloyTable[27], 27);
}

TEST_F(AlloyTableTest, FileCut100BytesShortKeepsTheFieldsOfRecord27) {
  const std::string full = NumberedRecords(27);
  WriteAlloyFile(full.substr(0, full.size() - 100));
  LoadAlloyTable();
  EXPECT_TRUE(g_failures.empty());
  ExpectNumberedRow(AlloyTable[27], 27);
}

TEST_F(AlloyTableTest, MissingRecordsAndMissingPartsReadAsZeroBytes) {
  // Two whole records, then the third cut inside TypicalApplication (offset 77).
  WriteAlloyFile(NumberedRecords(3).substr(0, 2 * 512 + 80));
  LoadAlloyTable();
  ExpectNumberedRow(AlloyTable[2], 2);
  const AlloyRow& cut = AlloyTable[3];
  EXPECT_EQ(cut.SpareText1, Padded(FieldText(3, 47), 30));
  EXPECT_EQ(cut.TypicalApplication, Padded(FieldText(3, 77), 30).substr(0, 3) + std::string(27, '\0'));
  EXPECT_EQ(cut.OtherElements, std::string(30, '\0'));
  EXPECT_EQ(cut.EnduranceLimit, 0.0f);
  EXPECT_EQ(AlloyTable[27].AisiType, std::string(6, '\0'));
}

TEST_F(AlloyTableTest, TextsKeepTheirBytesAndOnlyTheTypeLosesTrailingBlanks) {
  struct Case {
    std::string field, type;
  };
  const Case cases[] = {
      {"304   "s, "304"s}, {" 304  "s, " 304"s}, {"304\0\0\0"s, "304\0\0\0"s},
      {"30 4 \0"s, "30 4 \0"s}, {"      "s, ""s},
  };
  std::string file;
  for (const Case& c : cases) {
    std::string record(512, '\0');
    ASSERT_EQ(c.field.size(), 6u);
    record.replace(20, 6, c.field);
    PutText(record, 0, 20, "Stainless  ");
    file += record;
  }
  WriteAlloyFile(file);
  LoadAlloyTable();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(AlloyTable[i + 1].AisiType, cases[i].type) << "case " << i;
    EXPECT_EQ(AlloyTable[i + 1].CommonName, Padded("Stainless", 20));
  }
}

TEST_F(AlloyTableTest, NumbersAreSignedLittleEndianAndSinglesBitForBit) {
  std::string record(512, '\0');
  PutInt16(record, 43, 0xFFFF);
  PutInt16(record, 41, 0x8000);
  PutInt16(record, 45, 0x0102);
  record.replace(181, 4, std::string("\x00\x00\xD8\x41", 4));
  PutSingle(record, 185, std::bit_cast<float>(0x7FC01234u));
  WriteAlloyFile(record);
  LoadAlloyTable();
  const AlloyRow& row = AlloyTable[1];
  EXPECT_EQ(row.BrinellHardness, -1.0f);
  EXPECT_EQ(row.ReductionOfArea, -32768.0f);
  EXPECT_EQ(row.SpareInteger, 258.0f);
  EXPECT_EQ(row.ServiceTemperature, 27.0f);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(row.TensileStrength), 0x7FC01234u);
}

TEST_F(AlloyTableTest, MissingFileIsCreatedEmptyAndEveryRowReadsAsZeroBytes) {
  LoadAlloyTable();
  EXPECT_TRUE(g_failures.empty());
  ASSERT_TRUE(std::filesystem::exists(AlloyFile()));
  EXPECT_EQ(std::filesystem::file_size(AlloyFile()), 0u);
  for (int n = 1; n <= 27; ++n) {
    EXPECT_EQ(AlloyTable[n].AisiType, std::string(6, '\0'));
    EXPECT_EQ(AlloyTable[n].CommonName, std::string(20, '\0'));
    EXPECT_EQ(AlloyTable[n].TensileStrength, 0.0f);
  }
}

TEST_F(AlloyTableTest, LoadLeavesRow0EmptyAndTheFileUnchanged) {
  const std::string file = NumberedRecords(27);
  WriteAlloyFile(file);
  std::filesystem::permissions(AlloyFile(), std::filesystem::perms::owner_read);
  LoadAlloyTable();
  EXPECT_TRUE(g_failures.empty());
  EXPECT_EQ(AlloyTable[0].AisiType, "");
  EXPECT_EQ(AlloyTable[0].CommonName, "");
  EXPECT_EQ(AlloyTable[0].ServiceTemperature, 0.0f);
  EXPECT_EQ(std::filesystem::file_size(AlloyFile()), file.size());
}

TEST_F(AlloyTableTest, FileNameIsFoundWithoutRegardToCase) {
  folder_.Write("YovaData", NumberedRecord(1));
  LoadAlloyTable();
  EXPECT_EQ(AlloyTable[1].AisiType, "T1");
  EXPECT_FALSE(std::filesystem::exists(AlloyFile()));
}

TEST_F(AlloyTableTest, RecordsAreReadUpToAlloyCount) {
  WriteAlloyFile(NumberedRecords(27));
  AlloyCount = 2;
  LoadAlloyTable();
  ExpectNumberedRow(AlloyTable[2], 2);
  EXPECT_EQ(AlloyTable[3].AisiType, "");
}

TEST_F(AlloyTableTest, AFailedOpenGoesToTheTrapAndTheFirstReadFailsWith52) {
  SetDataFolder(folder_.path() / "no such folder");
  LoadAlloyTable();
  ASSERT_GE(g_failures.size(), 2u);
  EXPECT_NE(g_failures[0], kFailBadFileNumber);
  EXPECT_EQ(g_failures[1], kFailBadFileNumber);
}

TEST_F(AlloyTableTest, AlloyAtAddressesItsRowAndNoRowPastTheTable) {
  WriteAlloyFile(NumberedRecords(27));
  LoadAlloyTable();
  EXPECT_EQ(AlloyAt(2).AisiType, "T2");
  EXPECT_EQ(AlloyAt(27).AisiType, "T27");
  EXPECT_EQ(&AlloyAt(0), &AlloyTable[0]);
  EXPECT_THROW(AlloyAt(static_cast<int>(AlloyTable.size())), std::out_of_range);
}

}  // namespace
}  // namespace keldora
