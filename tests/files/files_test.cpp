#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/console_fixture.h"
#include "support/program_harness.h"

namespace keldora::testing {
namespace {

constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

class TextFiles : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    SetDataFolder(folder_.path());
  }
  std::vector<std::string> ReadAll(const std::string& name, std::size_t keep = kAll) {
    OpenTextFile(name);
    std::vector<std::string> lines;
    while (!AtEndOfFile()) lines.push_back(ReadTextLine(keep));
    CloseFile();
    return lines;
  }
  // Each line put together from parts of at most `most` characters.
  std::vector<std::string> ReadInParts(const std::string& name, std::size_t most) {
    OpenTextFile(name);
    std::vector<std::string> lines(1);
    while (!AtEndOfFile()) {
      const LinePart part = ReadLinePart(most);
      EXPECT_LE(part.text.size(), most);
      lines.back() += part.text;
      if (part.line_ended) lines.emplace_back();
    }
    CloseFile();
    lines.pop_back();
    return lines;
  }
  TempFolder folder_;
};

TEST_F(TextFiles, LineEnds) {
  using namespace std::literals;
  struct Case {
    std::string_view bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\nb\rc\nd"sv, {"a", "b", "c\nd"}},
      {"a\r\n\r\n"sv, {"a", ""}},
      {"ab\x1a" "cd\r\n"sv, {"ab"}},
      {"\x1a"sv, {}},
      {""sv, {}},
      {"x\0y"sv, {"x\0y"s}},
  };
  for (const Case& c : cases) {
    folder_.Write("doc.txt", c.bytes);
    EXPECT_EQ(ReadAll("doc.txt"), c.lines) << "case " << ::testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(ReadInParts("doc.txt", 1), c.lines) << "case " << ::testing::PrintToString(std::string(c.bytes));
  }
}

TEST_F(TextFiles, NamesIgnoreCaseAndFailuresHaveNumbers) {
  folder_.Write("Select1.TXT", "page\r\n");
  EXPECT_EQ(ReadAll("SELECT1.TXT"), std::vector<std::string>{"page"});
  OpenTextFile("missing.txt");
  EXPECT_EQ(g_failures, std::vector<int>{53});
  EXPECT_EQ(LastFileFailure().reason, "no such file or directory");
  EXPECT_EQ(LastFileFailure().path, folder_.path() / "missing.txt");
  folder_.Write("empty.txt", "");
  OpenTextFile("empty.txt");
  EXPECT_EQ(LastFileFailure().failure, 0);
  ReadTextLine(kAll);
  EXPECT_EQ(g_failures, (std::vector<int>{53, 62}));
  EXPECT_EQ(LastFileFailure().reason, "has no more lines");
}

// Lines far longer than one read of the disk, with the line end falling on either side of
// where one read stops and the next begins.
TEST_F(TextFiles, LongLinesComeWholeInPartsOrCutWhereTheReaderSays) {
  const std::size_t read = 64 * 1024;
  for (const std::size_t length : {read - 1, read, read + 1, 3 * read + 17}) {
    SCOPED_TRACE(length);
    const std::string line(length, 'x');
    folder_.Write("long.txt", line + "\r\n" + "next\r\n" + line);
    const std::vector<std::string> whole{line, "next", line};
    EXPECT_EQ(ReadAll("long.txt"), whole);
    EXPECT_EQ(ReadInParts("long.txt", 1000), whole);
    EXPECT_EQ(ReadInParts("long.txt", length), whole);
    EXPECT_EQ(ReadAll("long.txt", 10), (std::vector<std::string>{"xxxxxxxxxx", "next", "xxxxxxxxxx"}));
  }
}

TEST_F(TextFiles, AReadLimitEndsTheFileThere) {
  folder_.Write("doc.txt", "one\r\ntwo\r\nthree\r\n");
  OpenTextFile("doc.txt", 7);
  EXPECT_EQ(ReadTextLine(kAll), "one");
  EXPECT_EQ(ReadTextLine(kAll), "tw");
  EXPECT_TRUE(AtEndOfFile());
  CloseFile();
  EXPECT_TRUE(g_failures.empty());
}

TEST_F(TextFiles, RecordFiles) {
  std::string bytes(2 * 512 + 100, '\0');
  bytes[512] = 'R';
  bytes[1024 + 99] = 'E';
  folder_.Write("RECORDS", bytes);
  chmod((folder_.path() / "RECORDS").c_str(), 0444);  // read-only data opens all the same
  OpenRecordFile("records");
  EXPECT_EQ(ReadRecord(2)[0], 'R');
  const Record cut = ReadRecord(3);
  EXPECT_EQ(cut[99], 'E');
  EXPECT_EQ(cut[100], 0);
  EXPECT_EQ(ReadRecord(28), Record{});
  CloseFile();
  EXPECT_TRUE(g_failures.empty());

  OpenRecordFile("YOVADATA");  // a missing file is created empty
  EXPECT_EQ(ReadRecord(1), Record{});
  CloseFile();
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "YOVADATA"));
  EXPECT_EQ(std::filesystem::file_size(folder_.path() / "YOVADATA"), 0u);
  ReadRecord(1);
  EXPECT_EQ(g_failures, std::vector<int>{52});
}

// Anything but a regular file is refused at once, as a lost file that says what it is; a
// record file is never created through a link or in place of something else.
TEST_F(TextFiles, OnlyRegularFilesOpen) {
  const std::filesystem::path folder = folder_.path();
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  std::filesystem::create_directory(folder / "folder");
  std::filesystem::create_symlink("/dev/zero", folder / "zero");
  std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"fifo", "is a FIFO"},
      {"folder", "is a folder"},
      {"zero", "is a device"},
      {"dangling", "is a link to nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool record : {false, true}) {
      g_failures.clear();
      if (record) {
        OpenRecordFile(c.name);
        ReadRecord(1);
        EXPECT_EQ(g_failures, (std::vector<int>{53, 52}));
      } else {
        OpenTextFile(c.name);
        EXPECT_TRUE(AtEndOfFile());
        EXPECT_EQ(g_failures, std::vector<int>{53});
      }
      EXPECT_EQ(LastFileFailure().failure, 53);
      EXPECT_EQ(LastFileFailure().path, folder / c.name);
      EXPECT_EQ(LastFileFailure().reason, c.reason);
      CloseFile();
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
}

// The descriptors behind open files are not inherited by the commands the program runs.
TEST_F(TextFiles, OpenFilesAreClosedOnExec) {
  folder_.Write("doc.txt", "line\r\n");
  auto close_on_exec = [this](const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      if (std::filesystem::read_symlink(entry.path(), error) != folder_.path() / name) continue;
      const int descriptor = std::stoi(entry.path().filename().string());
      return (::fcntl(descriptor, F_GETFD) & FD_CLOEXEC) != 0;
    }
    ADD_FAILURE() << name << " is not open";
    return false;
  };
  OpenTextFile("doc.txt");
  EXPECT_TRUE(close_on_exec("doc.txt"));
  OpenRecordFile("YOVADATA");
  EXPECT_TRUE(close_on_exec("YOVADATA"));
  OpenRecordFile("YOVADATA");
  EXPECT_TRUE(close_on_exec("YOVADATA"));
}

}  // namespace
}  // namespace keldora::testing
