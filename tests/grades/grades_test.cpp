// The grade list: the modern grades' file beside the alloy file, the designations table, and
// the lookup of a typed designation.
#include "grades/grades.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "grades/alloy_file_fixture.h"
#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "grades/designations_file.h"
#include "grades/grade_names_file.h"
#include "base/failure.h"
#include "files/files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

// Start-up's loading, from `folder`.
void LoadGrades(const std::filesystem::path& folder) {
  SetDataFolder(folder);
  CreateAlloyTable();
  LoadAlloyTable();
  LoadModernAlloyTable();
  BuildGradeList(LoadDesignations(), LoadGradeNames());
  SetDataFolder(".");
}

// The lookup's answer with the way it named: "316L", "2205 (comparable)", "one of 309 309S".
std::string Answer(const GradeLookup& lookup);

std::string Named(const GradeLookup& lookup) {
  if (lookup.grade != nullptr) return AlloyOf(*lookup.grade).AisiType;
  std::string names;
  for (const Grade* grade : lookup.candidates) names += (names.empty() ? "" : " ") + AlloyOf(*grade).AisiType;
  return names.empty() ? "(none)" : "one of " + names;
}

std::string Answer(const GradeLookup& lookup) {
  return Named(lookup) + (lookup.Comparable() ? " (comparable)" : "");
}

TEST(Grades, NamesInEveryStandardNameTheirGradeAndSayWhenOnlyComparable) {
  LoadGrades(RunFolder());
  const struct {
    const char* typed;
    const char* answer;
  } cases[] = {
      {"SUS304", "304"},
      {"06Cr19Ni10", "304"},
      {"X2CrNiMo17-12-2", "316L"},
      {"x2crnimo17122", "316L"},  // hyphens left out
      {"GB/T 20878 022Cr17Ni12Mo2", "316L"},
      {"JIS SUS316L", "316L"},
      {"W.Nr. 1.4404", "316L"},
      {"S31803", "2205 (comparable)"},
      {"UNS S31803", "2205 (comparable)"},
      {"1.4462", "2205 (comparable)"},
      {"1.4306", "304L (comparable)"},
      {"S40930", "409 (comparable)"},
      {"22 13 5", "XM-19"},
      {"sus329j3l", "2205 (comparable)"},
      {"S31653", "(none)"},  // 316LN is not 316L
      {"SUS3O4", "(none)"},
      {"JIS", "(none)"},
  };
  for (const auto& test : cases) EXPECT_EQ(Answer(FindGrade(test.typed)), test.answer) << "typed \"" << test.typed << "\"";
}

TEST(Grades, HyphensAreIgnoredOnlyWhereNoTwoGradesWouldCollide) {
  LoadGrades(RunFolder());
  const GradeNameTable table = ParseGradeNames(
      "Grade\tStandard\tName\tMatch\tNote\n"
      "304\tcommon\tAB-1\tidentical\n"
      "316\tcommon\tAB1\tcomparable\tmore molybdenum\n"
      "430\tcommon\tab1\tidentical\n");
  ASSERT_EQ(table.problem, "");
  BuildGradeList({}, table.rows);
  EXPECT_EQ(Answer(FindGrade("ab-1")), "304");
  EXPECT_EQ(Answer(FindGrade("AB1")), "316 (comparable)");
  EXPECT_EQ(Answer(FindGrade("ab1")), "430") << "as written";
  EXPECT_EQ(Answer(FindGrade("A B 1")), "one of 316 430");
  EXPECT_EQ(Answer(FindGrade("AB--1")), "one of 304 316 430");
}

TEST(Grades, NamesTableRefusesWhatIsNotOne) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"Grade\tStandard\tName\n", "line 1: the header must be Grade\tStandard\tName\tMatch\tNote"},
      {"Grade\tStandard\tName\tMatch\tNote\n304\tJIS\tSUS304\tsame\n",
       "line 2: Match \"same\" is not identical or comparable"},
      {"Grade\tStandard\tName\tMatch\tNote\n304\tEN\t1.4306\tcomparable\n",
       "line 2: a comparable name needs a Note"},
      {"Grade\tStandard\tName\tMatch\tNote\n304\tEN\t \tidentical\n", "line 2: Name \" \" is empty"},
      {"Grade\tStandard\tName\tMatch\tNote\n304\tEN\n", "line 2: 2 cells, 4 or 5 needed"},
      {"# nothing\n", "no header"},
  };
  for (const auto& test : cases) {
    const GradeNameTable table = ParseGradeNames(test.text);
    EXPECT_EQ(table.problem, test.problem);
    EXPECT_TRUE(table.rows.empty());
  }
}

TEST(Grades, TypedDesignationsNameTheirGrade) {
  LoadGrades(RunFolder());
  ASSERT_EQ(Grades().size(), 46u);
  EXPECT_FALSE(Grades()[26].modern);
  EXPECT_TRUE(Grades()[27].modern);
  EXPECT_EQ(Grades()[27].row, 28);
  const struct {
    const char* typed;
    const char* named;
  } cases[] = {
      {"304", "304"},          {"2205", "2205"},           {"s32205", "2205"},
      {" S 322 05 ", "2205"},  {"1.4462", "2205"},         {"n08904", "904L"},
      {"630", "17-4PH"},       {"17-4 PH", "17-4PH"},      {"xm-12", "15-5PH"},
      {"18-8", "304"},         // a common name only 304 has
      {"1.4833", "one of 309 309S"},  {"1.4310", "one of 301 302"},
      {"S3220", "(none)"},     {"", "(none)"},             {"   ", "(none)"},
  };
  for (const auto& test : cases) EXPECT_EQ(Named(FindGrade(test.typed)), test.named) << "typed \"" << test.typed << "\"";
  const Grade& duplex = Grades()[27];
  EXPECT_EQ(duplex.designations.uns_number, "S32205");
  EXPECT_EQ(duplex.designations.en_name, "X2CrNiMoN22-5-3");
  EXPECT_FLOAT_EQ(duplex.designations.nitrogen, 0.17f);
  EXPECT_EQ(GradeOfRow(28), &duplex);
  EXPECT_EQ(GradeOfRow(0), nullptr);
  EXPECT_EQ(GradeOfRow(47), nullptr);
}

TEST(Grades, ModernFileIsReadWholeAndNoneWhenMissing) {
  TempFolder folder;
  WriteAlloyFile(folder, {Designated("304")});
  LoadGrades(folder.path());
  EXPECT_EQ(ModernAlloyCount, 0) << "no file, no modern grades";
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "YOVAMODERN")) << "and none is created";
  EXPECT_EQ(Grades().size(), 27u);

  AlloyRow duplex = FullAlloy();
  duplex.AisiType = "2205";
  folder.Write("YOVAMODERN", FileOf({Designated("904L"), duplex}));
  LoadGrades(folder.path());
  ASSERT_EQ(ModernAlloyCount, 2);
  EXPECT_EQ(FirstModernAlloy(), 28);
  EXPECT_EQ(LastModernAlloy(), 29);
  EXPECT_EQ(AlloyTable.size(), 30u);
  EXPECT_EQ(AlloyTable[29].AisiType, "2205");
  EXPECT_EQ(AlloyTable[29].Nickel, 12.0f);
  EXPECT_EQ(FindGrade("2205").grade->row, 29);

  folder.Write("YOVAMODERN", std::string(40 * kRecordLength, 'x'));
  LoadGrades(folder.path());
  EXPECT_EQ(ModernAlloyCount, 40) << "no bound but the one against a damaged file";
}

// A modern file that holds anything but whole grades is named with the record and the cause,
// and none of it is taken.
TEST(Grades, DamagedModernFileEndsThroughTheTrapNamingTheRecord) {
  AlloyRow duplex = FullAlloy();
  duplex.AisiType = "2205";
  const std::string two = FileOf({Designated("904L"), duplex});
  std::mt19937 random(35);
  std::string noise;
  for (std::size_t i = 0; i < 11 * kRecordLength; ++i) noise += static_cast<char>(random() & 0xFF);
  AlloyRow nan = duplex;
  nan.Density = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    std::string bytes;
    std::string fault;  // the start of the reason
  } cases[] = {
      {"cut short", two.substr(0, two.size() - 300), "is damaged (record 2 is cut short: 212 of 512 bytes)"},
      {"random bytes appended", two + noise, "is damaged (record 3 has a type designation with byte "},
      {"a record of zeros", two + std::string(kRecordLength, '\0'), "is damaged (record 3 has a type designation with byte 0 in it)"},
      {"a number that is none", FileOf({nan}), "is damaged (record 1 has no number for Density)"},
      {"too many records", std::string((static_cast<std::size_t>(kMostModernAlloys) + 1) * kRecordLength, 'x'),
       "is damaged (65537 records, more than the 65536 a grade file may hold)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    folder.CopyFromRunFolder("YOVADATA");
    folder.Write("YOVAMODERN", c.bytes);
    ProgramRun run(folder.path());
    run.Run();
    ASSERT_TRUE(run.Ended());
    EXPECT_EQ(run.ExitStatus(), 1);
    EXPECT_EQ(run.Final().Text(14, 1, 28), "   and report error code  13") << run.Final().Dump();
    ASSERT_EQ(run.ExitNotes().size(), 1u);
    EXPECT_TRUE(run.ExitNotes()[0].starts_with("YOVAMODERN: " + c.fault)) << run.ExitNotes()[0];
    EXPECT_TRUE(run.ExitNotes()[0].ends_with(") in " + folder.path().string())) << run.ExitNotes()[0];
  }
}

TEST(Grades, DesignationsTableParsesAndRefusesWhatIsNotOne) {
  const std::string header = "Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames\n";
  const DesignationTable sound = ParseDesignations(
      "\xEF\xBB\xBF# comment\r\n" + header + "2205\tS32205\t1.4462\tX2CrNiMoN22-5-3\t0.17\tDuplex 2205, SAF 2205\n" +
      "303Se\tS30323\t\t\t0\n\n");
  ASSERT_EQ(sound.problem, "");
  ASSERT_EQ(sound.rows.size(), 2u);
  EXPECT_EQ(sound.rows[0].designations.other_names, (std::vector<std::string>{"Duplex 2205", "SAF 2205"}));
  EXPECT_EQ(sound.rows[1].designations.en_number, "");
  const struct {
    std::string text;
    std::string problem;
  } faults[] = {
      {"", "no header"},
      {"Grade\tUns\n", "line 1: the header must be Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames"},
      {header + "2205\tS32205\n", "line 2: 2 cells, 5 or 6 needed"},
      {header + "2205\tS32205\t1.4462\tX2\tlow\n", "line 2: Nitrogen \"low\" is not a percentage"},
      {header + "\tS32205\t1.4462\tX2\t0\n", "line 2: Grade is empty"},
      {header + "2205\tS32205\t1.4462\tX2\xE2\x82\xAC\t0\n", "line 2: EnName \"X2\xE2\x82\xAC\" holds a character code page 437 lacks"},
      {header + "904L\tN08904\t\t\t0\n# the same grade again\n904l\tN08904\t1.4539\t\t0\n",
       "line 4: a second row for 904l, after line 2"},
  };
  for (const auto& fault : faults) {
    const DesignationTable table = ParseDesignations(fault.text);
    EXPECT_EQ(table.problem, fault.problem);
    EXPECT_TRUE(table.rows.empty());
  }
}

TEST(Grades, MissingDesignationsLeaveNoEnDataAndDamagedOnesEndThroughTheTrap) {
  TempFolder folder;
  folder.CopyFromRunFolder("YOVADATA");
  folder.CopyFromRunFolder("YOVAMODERN");
  ProgramRun missing(folder.path());
  missing.Keys("j").Line("2205").Snap().Line("1.4462").Snap().Run();
  EXPECT_EQ(missing.ShotAt(0).Text(2, 17, 50), std::string(13, ' ') + "Keldora - Typical Values" + std::string(13, ' '));
  EXPECT_EQ(missing.ShotAt(1).Text(20, 15, 23), "You did not mean Alloy ") << "no EN numbers to find";

  folder.WriteLines("designations.tsv", {"Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames", "2205\tS32205\t1.4462\tX2\tx"});
  ProgramRun damaged(folder.path());
  damaged.Run();
  ASSERT_TRUE(damaged.Ended());
  EXPECT_EQ(damaged.ExitStatus(), 1);
  EXPECT_EQ(damaged.Final().Text(14, 1, 28), "   and report error code  13") << damaged.Final().Dump();
  EXPECT_EQ(damaged.ExitNotes(),
            std::vector<std::string>{"designations.tsv: is damaged (line 2: Nitrogen \"x\" is not a percentage) in " +
                                     folder.path().string()});

  // Refused by its size, not read as far as the limit and then as a table with a cut last row.
  folder.Write("designations.tsv", "Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames\n" +
                                       std::string(256 * (kAlloyRecordCount + kMostModernAlloys), '#'));
  ProgramRun large(folder.path());
  large.Run();
  EXPECT_EQ(large.ExitNotes(), std::vector<std::string>{"designations.tsv: is damaged (larger than a designations "
                                                        "table can be) in " + folder.path().string()});

  // A modern file cut at a record's end loses grades that only their designations still name.
  folder.WriteLines("designations.tsv", {"Grade\tUnsNumber\tEnNumber\tEnName\tNitrogen\tOtherNames",
                                         "2205\tS32205\t1.4462\tX2\t0.17", "2206\tS32206\t\t\t0"});
  ProgramRun unknown(folder.path());
  unknown.Run();
  ASSERT_TRUE(unknown.Ended());
  EXPECT_EQ(unknown.ExitNotes(), std::vector<std::string>{"designations.tsv: is damaged (line 3: no grade 2206 in "
                                                          "YOVADATA or YOVAMODERN) in " + folder.path().string()});
}

}  // namespace
}  // namespace keldora::testing
