#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "files/files.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

namespace fs = std::filesystem;

// Far after any folder a test makes: every folder counts as long unchanged.
constexpr std::int64_t kLongAfter = std::int64_t{4'000'000'000} * 1'000'000'000;

fs::path Found(const TempFolder& folder, std::string_view name, std::int64_t now = kLongAfter) {
  const fs::path found = FindInFolder(folder.path(), name, now);
  return found.empty() ? found : found.filename();
}

TEST(FolderListing, FindsTheNameWithoutRegardToCaseTheLeastOfSeveral) {
  TempFolder folder;
  for (const char* name : {"Select1.TXT", "welding.txt", "WELDING.txt", "Ünï.txt"}) folder.Write(name, "");
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"SELECT1.TXT", "Select1.TXT"},
      {"select1.txt", "Select1.TXT"},
      {"Welding.TXT", "WELDING.txt"},  // byte order: 'E' before 'e'
      {"Ünï.TXT", "Ünï.txt"},
      {"ünï.txt", ""},  // only A to Z fold; other bytes must be the same
      {"Select1.TX", ""},
      {"Select1.TXT ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(folder, c.asked), fs::path(c.found)) << c.asked;
}

// A folder unchanged for seconds is listed once and then checked with one stat; any name
// added, renamed or removed changes its stamp and is seen by the next lookup.
TEST(FolderListing, AnUnchangedFolderIsListedOnceAndEveryChangeIsSeen) {
  TempFolder folder;
  folder.Write("Doc.TXT", "");
  EXPECT_EQ(Found(folder, "DOC.TXT"), "Doc.TXT");
  const std::uint64_t listed = FolderListingsMade();
  EXPECT_EQ(Found(folder, "doc.txt"), "Doc.TXT");
  EXPECT_EQ(Found(folder, "other.txt"), "");
  EXPECT_EQ(FolderListingsMade(), listed);

  folder.Write("Other.txt", "");
  EXPECT_EQ(Found(folder, "OTHER.TXT"), "Other.txt");
  fs::rename(folder.path() / "Doc.TXT", folder.path() / "aDoc.TXT");
  EXPECT_EQ(Found(folder, "DOC.TXT"), "");
  fs::remove(folder.path() / "Other.txt");
  EXPECT_EQ(Found(folder, "OTHER.TXT"), "");
  EXPECT_EQ(FolderListingsMade(), listed + 3);
}

// A folder changed a moment ago may change again within the same tick of its time stamp, so
// its listing serves only the operation that holds it.
TEST(FolderListing, ARecentlyChangedFolderIsListedAgainOutsideAHold) {
  TempFolder folder;
  folder.Write("Doc.TXT", "");
  struct stat status {};
  ASSERT_EQ(::stat(folder.path().c_str(), &status), 0);
  const std::int64_t now = status.st_mtim.tv_sec * std::int64_t{1'000'000'000} + status.st_mtim.tv_nsec;
  const std::uint64_t listed = FolderListingsMade();
  {
    const ListingHeld held;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Found(folder, "doc.txt", now), "Doc.TXT");
    EXPECT_EQ(FolderListingsMade(), listed + 1);
  }
  EXPECT_EQ(Found(folder, "doc.txt", now), "Doc.TXT");
  EXPECT_EQ(Found(folder, "doc.txt", now), "Doc.TXT");
  EXPECT_EQ(FolderListingsMade(), listed + 3);
}

TEST(FolderListing, AFolderThatCannotBeListedHoldsNothing) {
  TempFolder folder;
  EXPECT_EQ(FindInFolder(folder.path() / "gone", "doc.txt", kLongAfter), fs::path());
  folder.Write("file", "");
  EXPECT_EQ(FindInFolder(folder.path() / "file", "doc.txt", kLongAfter), fs::path());
}

}  // namespace
}  // namespace keldora::testing
