// PDF printouts, read back with poppler's pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "base/cp437.h"
#include "base/failure.h"
#include "printer_port/destination.h"
#include "printer_port/pdf_document.h"
#include "support/program_harness.h"
#include "support/tmux_session.h"

namespace keldora::testing {
namespace {

using Page = std::vector<std::string>;

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs of blanks as one, none at the ends: what text extraction can be held to.
std::string Squeezed(const std::string& line) {
  std::string squeezed;
  for (const char c : line) {
    if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
    squeezed += c;
  }
  if (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
  return squeezed;
}

// Pages of non-empty lines, split at form feeds; `lines_end` separates lines.
std::vector<Page> Pages(const std::string& text, const std::string& lines_end) {
  std::vector<Page> pages(1);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t feed = text.find('\f', at);
    const std::size_t end = std::min(text.find(lines_end, at), feed);
    const std::string line = Squeezed(text.substr(at, std::min(end, text.size()) - at));
    if (!line.empty()) pages.back().push_back(line);
    if (end == std::string::npos) break;
    if (end == feed) {
      pages.emplace_back();
      at = feed + 1;
    } else {
      at = end + lines_end.size();
    }
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

std::vector<Page> PrintedPages(const std::string& cp437_bytes) { return Pages(Cp437ToUtf8(cp437_bytes), "\r\n"); }
std::vector<Page> ExtractedPages(const std::filesystem::path& pdf) {
  return Pages(RunCommand("pdftotext -layout " + Quoted(pdf) + " -"), "\n");
}
int PageCount(const std::filesystem::path& pdf) {
  std::smatch match;
  const std::string info = RunCommand("pdfinfo " + Quoted(pdf));
  return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1]) : -1;
}

std::vector<std::filesystem::path> Pdfs(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

// Prints the bytes as one printout into the folder and returns the PDF written.
std::filesystem::path PrintPdf(const std::filesystem::path& folder, std::string_view subject,
                               const std::string& bytes) {
  auto port = MakePrinterPort({folder.string(), false, true});
  port->BeginPrintout(subject);
  EXPECT_EQ(port->Send(bytes), 0);
  EXPECT_EQ(port->EndPrintout(true), 0);
  const std::vector<std::string> notes = port->Summary();
  if (notes.size() != 2 || notes[0] != "1 printout written to " + folder.string()) {
    ADD_FAILURE() << "notes: " << (notes.empty() ? "none" : notes[0]);
    return {};
  }
  return RunCommand("/bin/bash -c " + ShellQuoted("printf %s " + notes[1]));  // the path, read back
}

std::string PrintedBy(const std::string& keys_before_p, const std::string& keys_after_p = "") {
  TempFolder data;
  for (const char* name : {"YOVADATA", "WELDING.TXT"}) data.CopyFromRunFolder(name);
  ProgramRun run(data.path());
  run.Keys(keys_before_p).Keys("p").Keys(keys_after_p).Run();
  return run.Printed();
}

class PdfPrintout : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("PAPERSIZE", "a4", 1);  // whatever /etc/papersize says
  }
  void TearDown() override { ::unsetenv("PAPERSIZE"); }
  TempFolder prints_;
};

TEST_F(PdfPrintout, DataSheetIsOnePageWithItsText) {
  const std::string printed = PrintedBy("j316\r");
  const std::filesystem::path pdf = PrintPdf(prints_.path(), "AISI 316", printed);
  EXPECT_EQ(pdf.parent_path(), prints_.path());
  EXPECT_TRUE(std::regex_match(pdf.filename().string(),
                               std::regex(R"(\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d AISI 316\.pdf)")))
      << pdf.filename();
  EXPECT_EQ(PageCount(pdf), 1);
  EXPECT_EQ(ExtractedPages(pdf), PrintedPages(printed));
  EXPECT_NE(RunCommand("pdfinfo " + Quoted(pdf)).find("AISI 316"), std::string::npos) << "its title";
}

// The longest bundled document: a page for each form feed, the lines of each page on it.
TEST_F(PdfPrintout, MultiPageDocumentKeepsItsPages) {
  const std::string printed = PrintedBy("pa");  // joining, welding
  ASSERT_GT(std::count(printed.begin(), printed.end(), '\f'), 2) << "several pages";
  const std::filesystem::path pdf = PrintPdf(prints_.path(), "WELDING", printed);
  EXPECT_EQ(PageCount(pdf), std::count(printed.begin(), printed.end(), '\f')) << "no empty last page";
  EXPECT_EQ(ExtractedPages(pdf), PrintedPages(printed));
}

// 66 lines fill a page; the 67th goes on on the next; a form feed at the top of that page does
// not add an empty one.
TEST_F(PdfPrintout, PageHoldsSixtySixLinesOfEightyColumnsInsideTheMargins) {
  std::string printed;
  for (int line = 1; line <= 70; ++line) printed += "line " + std::to_string(line) + "\r\n";
  printed += std::string(80, '\xDB') + "\f\r\n";
  const std::filesystem::path pdf = PrintPdf(prints_.path(), "long", printed);
  EXPECT_EQ(PageCount(pdf), 2);
  const std::vector<Page> pages = ExtractedPages(pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 66u);
  EXPECT_EQ(pages[0].back(), "line 66");
  EXPECT_EQ(pages[1].front(), "line 67");

  const std::string boxes = RunCommand("pdftotext -bbox " + Quoted(pdf) + " -");
  std::smatch page;
  ASSERT_TRUE(std::regex_search(boxes, page, std::regex(R"re(<page width="([\d.]+)" height="([\d.]+)")re")));
  EXPECT_NEAR(std::stod(page[1]), 595.276, 0.01) << "A4, as PAPERSIZE says";
  EXPECT_NEAR(std::stod(page[2]), 841.89, 0.01);
  const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
  double left = 1e9, right = 0, top = 1e9, bottom = 0;
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it) {
    const auto& box = *it;
    left = std::min(left, std::stod(box[1]));
    top = std::min(top, std::stod(box[2]));
    right = std::max(right, std::stod(box[3]));
    bottom = std::max(bottom, std::stod(box[4]));
  }
  EXPECT_GE(left, kMinimumMargin);
  EXPECT_GE(top, kMinimumMargin);
  EXPECT_LE(right, 595.276 - kMinimumMargin);
  EXPECT_LE(bottom, 841.89 - kMinimumMargin);
  // The largest font that fits: the 66 lines or the 80 columns fill the room between the margins.
  const double across = (right - left) / (595.276 - 2 * kMinimumMargin);
  const double down = (bottom - top) / (841.89 - 2 * kMinimumMargin);
  EXPECT_GT(std::max(across, down), 0.97) << across << " " << down;
}

TEST_F(PdfPrintout, PaperSizeComesFromTheSystemAndIsLetterWhenNoneIsSet) {
  EXPECT_EQ(SystemPaperSize().name, "a4");
  ::setenv("PAPERSIZE", "letter", 1);
  EXPECT_EQ(SystemPaperSize().width, 612);
  ::unsetenv("PAPERSIZE");
  ::setenv("PAPERCONF", "/nonexistent", 1);
  const PaperSize none = SystemPaperSize();
  ::unsetenv("PAPERCONF");
  EXPECT_EQ(none.width, 612);
  EXPECT_EQ(none.height, 792);
}

class FixedClock : public Clock {
 public:
  LocalTime Now() override { return {2026, 12, 23, 14, 5, 31, 0}; }
};

// A file already there is never replaced: a number is added, and no temporary file stays.
TEST_F(PdfPrintout, NamesAreNeverReused) {
  FixedClock clock;
  InstallDevices({nullptr, nullptr, nullptr, nullptr, &clock});
  prints_.Write("2026-12-23 14.05.31 AISI 316.pdf", "mine");
  auto port = MakePrinterPort({prints_.path().string(), false, true});
  for (const std::string_view subject : {"AISI 316", "AISI 316", "A/B\x01" "25\xF8"}) {
    port->BeginPrintout(subject);
    EXPECT_EQ(port->Send("x\r\n\f\r\n"), 0);
    EXPECT_EQ(port->EndPrintout(true), 0);
  }
  const std::vector<std::string> notes = port->Summary();
  InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr});
  const auto& folder = prints_.path();
  const std::vector<std::filesystem::path> expected{
      folder / "2026-12-23 14.05.31 A-B 25\xC2\xB0.pdf", folder / "2026-12-23 14.05.31 AISI 316 (2).pdf",
      folder / "2026-12-23 14.05.31 AISI 316 (3).pdf", folder / "2026-12-23 14.05.31 AISI 316.pdf"};
  EXPECT_EQ(Pdfs(folder), expected);
  std::ifstream mine(folder / "2026-12-23 14.05.31 AISI 316.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mine), {}), "mine");
  const std::vector<std::string> lines = {"3 printouts written to " + folder.string(),
                                          "'" + expected[1].string() + "'", "'" + expected[2].string() + "'",
                                          "'" + expected[0].string() + "'"};
  EXPECT_EQ(notes, lines);
}

// A printout cut short leaves nothing; a folder that cannot take a file fails as a file does.
TEST_F(PdfPrintout, UnfinishedOrUnwritablePrintoutLeavesNoFile) {
  auto port = MakePrinterPort({prints_.path().string(), false, true});
  port->BeginPrintout("cut");
  EXPECT_EQ(port->Send("x\r\n\f\r\ny\r\n"), 0);
  EXPECT_EQ(Pdfs(prints_.path()).size(), 1u) << "the temporary file";
  port->EndPrintout(false);
  EXPECT_TRUE(Pdfs(prints_.path()).empty());
  EXPECT_EQ(port->Summary(), std::vector<std::string>{"no printout written to " + prints_.path().string() +
                                                      " (1 failed: cut short when the program ended)"});

  auto unwritable = MakePrinterPort({"/proc", false, true});  // no file can be made there, even by root
  unwritable->BeginPrintout("x");
  EXPECT_EQ(unwritable->Send("x\r\n"), kFailPrinterFault);
  EXPECT_EQ(unwritable->Send("\f\r\n"), kFailPrinterFault);
  EXPECT_EQ(unwritable->EndPrintout(true), 0);
  const std::vector<std::string> notes = unwritable->Summary();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_TRUE(notes[0].starts_with("no printout written to /proc (1 failed: ")) << notes[0];
}

}  // namespace
}  // namespace keldora::testing
