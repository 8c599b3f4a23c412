// Cross-references between the bundled documents: where a document sends the reader to
// another one by its title ("see", "under" or "refer to" before a quoted title), that title
// must be one the menus show, or the reader cannot find it.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/data_files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The document's lines, each trimmed, joined by single blanks, so that a title broken over
// two lines (or continued in a table column) reads as one.
std::string JoinedText(const std::string& bytes) {
  std::string joined;
  std::string word;
  const auto flush = [&] {
    if (word.empty()) return;
    if (!joined.empty()) joined += ' ';
    joined += word;
    word.clear();
  };
  for (const char c : bytes) {
    if (c == ' ' || c == '\r' || c == '\n')
      flush();
    else
      word += c;
  }
  flush();
  return joined;
}

// The quoted titles that follow "see", "under" or "refer to", in any letter case.
std::vector<std::string> CrossReferences(const std::string& bytes) {
  const std::string text = JoinedText(bytes);
  const std::string lower = Lower(text);
  std::vector<std::string> references;
  for (const std::string_view lead : {"see \"", "under \"", "refer to \""}) {
    for (std::size_t at = lower.find(lead); at != std::string::npos; at = lower.find(lead, at + 1)) {
      if (at > 0 && IsLetter(lower[at - 1])) continue;  // "oversee", "thunder"
      const std::size_t start = at + lead.size();
      const std::size_t end = text.find('"', start);
      references.push_back(end == std::string::npos ? text.substr(start) : text.substr(start, end - start));
    }
  }
  return references;
}

bool IsMenuLetter(char c) { return c >= 'A' && c <= 'Z' && c != 'Q'; }  // Q only leaves
bool IsGuideNumber(char c) { return c >= '1' && c <= '9'; }

// A menu item's text runs until two blanks, a box-drawing character or the end of the row.
std::string ItemText(const std::string& row, std::size_t start) {
  std::size_t end = start;
  while (end < row.size() && static_cast<unsigned char>(row[end]) < 128 && row.compare(end, 2, "  ") != 0) ++end;
  std::string text = row.substr(start, end - start);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The titles of one screen: "X. Title" on the main menu and the sub-menus, "N  TITLE" on the
// guide's selection page.
void CollectTitles(const Shot& shot, std::set<std::string>& titles) {
  for (int number = 1; number <= 25; ++number) {
    const std::string row = shot.Row(number);
    for (std::size_t i = 1; i + 3 < row.size(); ++i) {
      if (row[i - 1] != ' ') continue;
      const bool item = IsMenuLetter(row[i]) && row.compare(i + 1, 2, ". ") == 0;
      const bool guide = IsGuideNumber(row[i]) && row.compare(i + 1, 2, "  ") == 0 && row[i + 3] >= 'A' &&
                         row[i + 3] <= 'Z';
      if (!item && !guide) continue;
      const std::string text = ItemText(row, i + 3);
      if (!text.empty()) titles.insert(Lower(text));
    }
  }
}

// Every title the main menu, the five sub-menus and the property guide show, lower-cased.
std::set<std::string> MenuTitles() {
  TempFolder folder;
  folder.CopyFromRunFolder("Select1.TXT");
  ProgramRun run(folder.path());
  run.Snap();
  for (const char* letter : {"p", "r", "m", "f", "h"}) run.Keys(letter).Snap().Keys("q");
  run.Keys("b").Snap().Key(kEnterKey).Keys("q").Run();
  std::set<std::string> titles;
  for (const Shot& shot : run.Shots()) CollectTitles(shot, titles);
  return titles;
}

TEST(CrossReferences, AreFoundWhereverTheTextPutsThem) {
  struct Case {
    const char* text;
    std::vector<std::string> references;
  };
  const Case cases[] = {
      {"Stainless fasteners are not (see \"Galvanic\r\n    Corrosion\").\r\n", {"Galvanic Corrosion"}},
      {" Coastal     316 (see \"Marine\r\n              Atmospheres\")\r\n", {"Marine Atmospheres"}},
      {"See \"Cryogenic Properties\" for values; pipe is listed under \"Pipe\".\r\n",
       {"Cryogenic Properties", "Pipe"}},
      {"Please refer to \"Heat Treating\".\r\n", {"Heat Treating"}},
      {"Engineers oversee \"quality\"; a thunder \"clap\"; the \"ridging\" of 430.\r\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CrossReferences(c.text), c.references) << c.text;
}

TEST(CrossReferences, NameTitlesTheMenusShow) {
  const std::set<std::string> titles = MenuTitles();
  ASSERT_TRUE(titles.count("cryogenic properties")) << "the main menu's titles were not read";
  ASSERT_TRUE(titles.count("galvanic corrosion")) << "the sub-menus' titles were not read";
  ASSERT_TRUE(titles.count("higher strength")) << "the guide's titles were not read";
  std::size_t found = 0;
  for (const fs::path& path : BundledDocuments()) {
    for (const std::string& reference : CrossReferences(ReadBytes(path))) {
      ++found;
      EXPECT_TRUE(titles.count(Lower(reference)))
          << path.filename().string() << " refers to \"" << reference << "\", which no menu shows";
    }
  }
  EXPECT_GT(found, 0u) << "no cross-reference found; the documents phrase them as see \"Title\"";
}

}  // namespace
}  // namespace keldora::testing
