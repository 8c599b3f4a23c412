// Documents no screen could hold, in the real program in a real terminal.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

using std::chrono::milliseconds;

class RealDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  // The program, printing to `printout` in the printer's own bytes.
  static std::vector<std::string> PrinterTo(const std::filesystem::path& printout) {
    return {"KELDORA_PRINTER=" + printout.string(), "KELDORA_PRINTER_CHARSET=cp437"};
  }
  static std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
  }
};

// The most memory the process has held, from its status in /proc.
long PeakKilobytes(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A 10 MB line reaches the printer whole, 80 columns to a printer line, while the program
// never holds more than a small part of it.
TEST_F(RealDocuments, TenMegabyteLinePrintsWholeInBoundedMemory) {
  constexpr std::size_t kLength = 10'000'000;
  TempFolder folder;
  folder.Write("ECONOMIC.TXT", std::string(kLength, 'x') + "\r\n");
  const std::filesystem::path printout = folder.path() / "printout";
  TmuxSession terminal(folder.path(), KELDORA_BINARY, PrinterTo(printout));
  ASSERT_TRUE(terminal.WaitFor("Release 1.00")) << terminal.Debug();
  const int pid = terminal.ProgramPid();
  const long before = PeakKilobytes(pid);
  terminal.SendKeys({"d"});
  ASSERT_TRUE(terminal.WaitFor("ECONOMIC CONSIDERATIONS")) << terminal.Debug();
  terminal.SendKeys({"p"});
  std::string expected = std::string(27, ' ') + "ECONOMIC CONSIDERATIONS\r\n\r\nData from YOVA Diskette" +
                         std::string(47, ' ') + "Page 1 \r\n" + std::string(79, '~') + "\r\n";
  for (std::size_t i = 0; i < kLength / 80; ++i) expected += std::string(80, 'x') + "\r\n";
  expected += "\r\n\f\r\n";
  ASSERT_TRUE(WaitUntil([&] { return SizeOf(printout) >= expected.size(); }, milliseconds(30000)))
      << SizeOf(printout) << " of " << expected.size() << " bytes\n" << terminal.Debug();
  const long after = PeakKilobytes(pid);
  EXPECT_TRUE(ReadAll(printout) == expected) << "the printout differs";
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer keeps freed memory for a while
  EXPECT_LT(after - before, 8 * 1024) << "kB more at the peak: " << before << " kB before, " << after << " after";
#endif
  RecordProperty("peak_kb_before", static_cast<int>(before));
  RecordProperty("peak_kb_after", static_cast<int>(after));
  terminal.SendKeys({"Enter"});
  terminal.SendKeys({"q"});
  EXPECT_TRUE(terminal.WaitForExit()) << terminal.Debug();
}

}  // namespace
}  // namespace keldora::testing
