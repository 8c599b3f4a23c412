// File faults met through the whole program: each ends in the failure the user should see.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/faulty_file_system.h"
#include "support/padded.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

const std::string kLostFile = "   Your computer informs me that it lost a file.";
const std::string kErrorCode57 = "   and report error code  57 ";


// A folder with the alloy file and a two-line "D" document.
void FillFolder(const TempFolder& folder) {
  folder.CopyFromRunFolder("YOVADATA");
  folder.WriteLines("ECONOMIC.TXT", {"Line 1", "Line 2"});
}

// What the screen showed at the first wait for a key, or at the end when there was none.
const Shot& FirstScreen(const ProgramRun& run) { return run.Shots().empty() ? run.Final() : run.ShotAt(0); }

TEST(FileFaults, EachFaultEndsInItsMessage) {
  const struct {
    const char* what;
    std::function<void(FaultyFileSystem&)> fault;
    const char* keys;
    int status;  // -1: the program is still running when the script ends
    int row;
    std::string text;
  } cases[] = {
      {"a document read fails", [](FaultyFileSystem& f) { f.FailRead("ECONOMIC.TXT", EIO); }, "d", 1,
       14, kErrorCode57},
      {"a document vanishes after it was opened",
       [](FaultyFileSystem& f) { f.FailRead("ECONOMIC.TXT", ESTALE); }, "d", 1, 10, kLostFile},
      {"a window resize breaks a read off",
       [](FaultyFileSystem& f) { f.InterruptRead("ECONOMIC.TXT", SIGWINCH); }, "d", -1, 3, " Line 1"},
      {"Ctrl-C while a document is read",
       [](FaultyFileSystem& f) { f.InterruptRead("ECONOMIC.TXT", SIGINT); }, "d", 128 + SIGINT, 10, ""},
      {"the alloy file vanishes while it loads",
       [](FaultyFileSystem& f) { f.FailRead("YOVADATA", ESTALE, 5); }, "", 1, 10, kLostFile},
      {"SIGTERM while the alloy file loads",
       [](FaultyFileSystem& f) { f.InterruptRead("YOVADATA", SIGTERM, 3); }, "", 128 + SIGTERM, 10, ""},
      {"a failed alloy read", [](FaultyFileSystem& f) { f.FailRead("YOVADATA", EIO, 2); }, "", 1, 14,
       kErrorCode57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    FillFolder(folder);
    FaultyFileSystem files;
    c.fault(files);
    ProgramRun run(folder.path());
    run.UseFiles(files).Keys(c.keys).Snap().Keys(" ").Run();
    EXPECT_EQ(run.ExitStatus(), c.status);
    const Shot& shot = FirstScreen(run);
    EXPECT_EQ(shot.Text(c.row, 1, 80), Padded(c.text)) << shot.Dump();
  }
}

// Records that come in pieces of a few bytes are put together whole.
TEST(FileFaults, ShortRecordReadsLoadTheSameTable) {
  TempFolder folder;
  FillFolder(folder);
  ProgramRun plain(folder.path());
  plain.Keys("j").Snap().Run();
  FaultyFileSystem files;
  files.ShortReads("YOVADATA", 7);
  ProgramRun pieces(folder.path());
  pieces.UseFiles(files).Keys("j").Snap().Run();
  EXPECT_EQ(pieces.ShotAt(0).image.cells, plain.ShotAt(0).image.cells) << pieces.ShotAt(0).Dump();
  EXPECT_EQ(files.BytesRead("YOVADATA"), 27u * 512u);
}

// A document or alloy file that is no regular file is refused at once; the program never
// waits on a FIFO nobody writes to, nor reads a device without end.
TEST(FileFaults, OnlyRegularFilesAreRead) {
  using Path = std::filesystem::path;
  const struct {
    const char* what;
    const char* file;
    std::function<void(const Path&)> make;
    const char* keys;
  } cases[] = {
      {"document FIFO", "ECONOMIC.TXT", [](const Path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "d"},
      {"document /dev/zero", "ECONOMIC.TXT", [](const Path& p) { create_symlink("/dev/zero", p); }, "d"},
      {"document folder", "ECONOMIC.TXT", [](const Path& p) { create_directory(p); }, "d"},
      {"alloy file FIFO", "YOVADATA", [](const Path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, ""},
      {"alloy file link to nothing", "YOVADATA", [](const Path& p) { create_symlink("nowhere", p); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    c.make(folder.path() / c.file);
    if (std::string(c.file) != "ECONOMIC.TXT") folder.WriteLines("ECONOMIC.TXT", {"Line 1"});
    ProgramRun run(folder.path());
    run.Keys(c.keys).Snap().Keys(" ").Run();
    EXPECT_EQ(run.ExitStatus(), 1);
    EXPECT_EQ(run.ShotAt(0).Text(10, 1, 80), Padded(kLostFile)) << run.ShotAt(0).Dump();
    ASSERT_EQ(run.ExitNotes().size(), 1u);
    EXPECT_TRUE(run.ExitNotes()[0].starts_with(std::string(c.file) + ": is ")) << run.ExitNotes()[0];
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nowhere"));
  }
}

}  // namespace
}  // namespace keldora::testing
