// The bundled data set: the documents the menus open, their shape, and the alloy file as the
// program itself reads it back, against its readable source.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "alloy_source_table.h"
#include "grades/alloy_record_layout.h"
#include "grades/alloy_table.h"
#include "alloys/property_guide.h"
#include "app/letter_table.h"
#include "base/failure.h"
#include "documents/document_viewer.h"
#include "documents/topic_menus.h"
#include "files/files.h"
#include "support/data_files.h"
#include "tables/scaling_temperatures.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;
using testing::BundledDocuments;
using testing::Lower;
using testing::ReadBytes;

// Shown as whole screens: 24 lines of 80 characters.
std::vector<std::string> Pages() {
  std::vector<std::string> pages(kIntroductionPages.begin(), kIntroductionPages.end());
  for (const std::string_view page : PropertyGuidePages()) pages.emplace_back(page);
  return pages;
}

// Every name the main menu, the introduction, the topic sub-menus, the property guide and the
// high-temperature step open, spelled as they spell it, taken from their own tables.
std::vector<std::string> NamedFiles() {
  std::vector<std::string> names;
  for (const TitledDocument& document : LibraryDocuments()) names.emplace_back(document.file_name);
  for (const std::string& page : Pages()) names.push_back(page);
  return names;
}

// The order the composition table's footnotes and the screen split rely on.
const char* const kAlloyOrder[] = {
    "201", "202", "301", "302", "303", "303Se", "304", "304L", "305", "309", "310", "316", "316L", "317",
    "321", "347", "405", "409", "430", "446", "410", "416", "416Se", "420", "431", "440C", "17-4PH",
};

constexpr std::size_t kLongestLine = 79;  // the viewer puts a blank in front
constexpr std::size_t kMostLines = 198;   // the viewer holds no more
constexpr std::size_t kPageLines = 24;
constexpr std::size_t kPageWidth = 80;

bool IsPage(const std::string& name) {
  const std::vector<std::string> pages = Pages();
  return std::any_of(pages.begin(), pages.end(),
                     [&](const std::string& page) { return Lower(page) == Lower(name); });
}

// The lines of a document, or the first fault in its line ends or characters.
struct Lines {
  std::vector<std::string> lines;
  std::string fault;
};

Lines SplitCrLf(const std::string& bytes) {
  Lines result;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto code = static_cast<unsigned char>(bytes[i]);
    const std::string where = " in line " + std::to_string(result.lines.size() + 1);
    if (code == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      result.lines.push_back(line);
      line.clear();
      ++i;
    } else if (code == '\r' || code == '\n') {
      result.fault = "a line end other than CR LF" + where;
    } else if (code == '\t') {
      result.fault = "a tab" + where;
    } else if (code < 32 || code == 127) {
      result.fault = "control character " + std::to_string(code) + where;
    } else {
      line += bytes[i];
    }
    if (!result.fault.empty()) return result;
  }
  if (!line.empty()) result.fault = "no CR LF after the last line";
  return result;
}

// Byte pairs that are UTF-8 for the characters documents most often need (degree sign, plus
// or minus, micro, dashes and quotes), which code page 437 shows as two wrong glyphs.
bool LooksLikeUtf8(const std::string& bytes) {
  for (const char* pair : {"\xC2\xB0", "\xC2\xB1", "\xC2\xB5", "\xE2\x80", "\xE2\x89"})
    if (bytes.find(pair) != std::string::npos) return true;
  return false;
}

// Looks names up in `folder` for as long as it lives.
class FolderScope {
 public:
  explicit FolderScope(const fs::path& folder) : saved_(DataFolder()) { SetDataFolder(folder); }
  ~FolderScope() { SetDataFolder(saved_); }
  FolderScope(const FolderScope&) = delete;
  FolderScope& operator=(const FolderScope&) = delete;

 private:
  fs::path saved_;
};

class RunFolderTest : public ::testing::Test {
 protected:
  FolderScope folder_{KELDORA_RUN_DIR};
};

TEST_F(RunFolderTest, EveryFileTheMenusNameIsThere) {
  std::string missing;
  for (const std::string& name : NamedFiles())
    if (FindFile(name).empty()) missing += (missing.empty() ? "" : " ") + name;
  EXPECT_EQ(missing, "") << "missing from the run folder";
}

TEST(DocumentsTest, EveryDocumentHasCrLfLinesOfAtMost79CharactersAndAtMost198Lines) {
  const std::vector<fs::path> documents = BundledDocuments();
  ASSERT_FALSE(documents.empty());
  for (const fs::path& path : documents) {
    const std::string name = path.filename().string();
    const std::string bytes = ReadBytes(path);
    const Lines document = SplitCrLf(bytes);
    EXPECT_EQ(document.fault, "") << name;
    EXPECT_FALSE(LooksLikeUtf8(bytes)) << name << " is UTF-8, not code page 437";
    EXPECT_FALSE(document.lines.empty()) << name << " is empty";
    EXPECT_LE(document.lines.size(), kMostLines) << name;
    if (IsPage(name)) continue;
    for (std::size_t i = 0; i < document.lines.size(); ++i)
      EXPECT_LE(document.lines[i].size(), kLongestLine) << name << " line " << i + 1;
  }
}

TEST(DocumentsTest, EveryPageIs24LinesOf80Characters) {
  for (const std::string& page : Pages()) {
    const FolderScope folder(KELDORA_DATA_DIR);
    const fs::path path = FindFile(page);
    if (path.empty()) continue;  // reported with the other missing files
    const Lines lines = SplitCrLf(ReadBytes(path));
    EXPECT_EQ(lines.lines.size(), kPageLines) << page;
    for (std::size_t i = 0; i < lines.lines.size(); ++i)
      EXPECT_EQ(lines.lines[i].size(), kPageWidth) << page << " line " << i + 1;
  }
}

std::string Expected(const AlloyField& field, const std::string& source_text) {
  std::string text = (source_text + std::string(field.width, ' ')).substr(0, field.width);
  if (field.trim_trailing_blanks) text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int g_load_failures = 0;
void CountFailure(int) { ++g_load_failures; }

TEST_F(RunFolderTest, TheAlloyFileReadsBackFieldByFieldAsItsSourceTable) {
  const AlloySource source = ReadAlloySource(ReadBytes(fs::path(KELDORA_DATA_DIR) / "alloys.tsv"));
  ASSERT_EQ(source.error, "");
  const fs::path file = fs::path(KELDORA_RUN_DIR) / kAlloyFileName;
  ASSERT_TRUE(fs::exists(file));  // before loading, which would create it
  EXPECT_EQ(fs::file_size(file), kAlloyRecordCount * kRecordLength);

  g_load_failures = 0;
  SetFailureHandler(CountFailure);
  CreateAlloyTable();
  LoadAlloyTable();
  SetFailureHandler(nullptr);
  ASSERT_EQ(g_load_failures, 0);
  for (std::size_t n = 1; n <= source.rows.size(); ++n) {
    const AlloyRow& expected = source.rows[n - 1];
    const AlloyRow& loaded = AlloyTable[n];
    for (const AlloyField& field : AlloyRecordLayout()) {
      if (field.kind == FieldKind::kText)
        EXPECT_EQ(loaded.*field.text, Expected(field, expected.*field.text)) << "row " << n << " " << field.name;
      else
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.*field.number),
                  std::bit_cast<std::uint32_t>(expected.*field.number))
            << "row " << n << " " << field.name << ": " << loaded.*field.number << " for " << expected.*field.number;
    }
  }
}

TEST(AlloySourceDataTest, AlloysComeInTheirFixedOrderAndTheirOthersFitTheCompositionTable) {
  const AlloySource source = ReadAlloySource(ReadBytes(fs::path(KELDORA_DATA_DIR) / "alloys.tsv"));
  ASSERT_EQ(source.error, "");
  for (std::size_t i = 0; i < std::size(kAlloyOrder); ++i) {
    const AlloyRow& row = source.rows[i];
    EXPECT_EQ(row.AisiType, kAlloyOrder[i]) << "row " << i + 1;
    // The composition table prints the others from column 56 and skips a text with a leading
    // blank; a longer text would push the rows below it down.
    EXPECT_LE(row.OtherElements.size(), 25u) << row.AisiType;
    EXPECT_FALSE(row.OtherElements.starts_with(' ')) << row.AisiType;
  }
}

}  // namespace
}  // namespace keldora
