// PDF printouts, read back with poppler's pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/cp437.h"
#include "base/failure.h"
#include "base/unique_descriptor.h"
#include "pdf_helper/document.h"
#include "pdf_helper/render.h"
#include "printer_port/destination.h"
#include "printer_port/helper_session.h"
#include "support/data_files.h"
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

// Prints the bytes as one more printout through the port and returns the PDF written.
std::filesystem::path PrintPdfThrough(PrinterPort& port, const std::filesystem::path& folder, std::string_view subject,
                                      const std::string& bytes) {
  port.BeginPrintout(subject);
  EXPECT_EQ(port.Send(bytes), 0);
  EXPECT_EQ(port.EndPrintout(true), 0);
  const std::vector<std::string> notes = port.Summary();
  const std::string count = std::to_string(notes.size() - 1);
  if (notes.size() < 2 || notes[0] != count + (count == "1" ? " printout" : " printouts") + " written to " + folder.string()) {
    ADD_FAILURE() << "notes: " << (notes.empty() ? "none" : notes[0]);
    return {};
  }
  return RunCommand("/bin/bash -c " + ShellQuoted("printf %s " + notes.back()));  // the path, read back
}

// Prints the bytes as one printout into the folder and returns the PDF written.
std::filesystem::path PrintPdf(const std::filesystem::path& folder, std::string_view subject,
                               const std::string& bytes) {
  auto port = MakePrinterPort({folder.string(), false, true});
  return PrintPdfThrough(*port, folder, subject, bytes);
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
    SetPdfHelper(KELDORA_PDF_HELPER);  // the one this build made, not one beside the test
    ::setenv("PAPERSIZE", "a4", 1);  // whatever /etc/papersize says
  }
  void TearDown() override {
    ::unsetenv("PAPERSIZE");
    ::unsetenv("SOURCE_DATE_EPOCH");
  }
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

// Both libpaper versions: the name in lower case; where nothing names a size, libpaper 1 gives
// Letter and libpaper 2 the paper of the locale (A4 in the C locale).
TEST_F(PdfPrintout, PaperSizeComesFromTheSystem) {
  EXPECT_EQ(SystemPaperSize().name, "a4");
  ::setenv("PAPERSIZE", "Letter", 1);
  EXPECT_EQ(SystemPaperSize().name, "letter");
  EXPECT_EQ(SystemPaperSize().width, 612);
  ::unsetenv("PAPERSIZE");
  const TempFolder empty;
  ::setenv("PAPERCONF", "/nonexistent", 1);
  ::setenv("XDG_CONFIG_HOME", empty.path().c_str(), 1);
  ::setenv("LC_PAPER", "C", 1);
  const PaperSize none = SystemPaperSize();
  ::unsetenv("PAPERCONF");
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("LC_PAPER");
#if KELDORA_LIBPAPER_1
  EXPECT_EQ(none.name, "letter");
  EXPECT_EQ(none.width, 612);
  EXPECT_EQ(none.height, 792);
#else
  if (std::filesystem::exists("/etc/papersize")) GTEST_SKIP() << "/etc/papersize names the size";
  EXPECT_EQ(none.name, "a4");
#endif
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

// The PDF the helper program makes of the bytes when it is run for them alone.
std::string DrawnByHelperAlone(const TempFolder& folder, const std::string& subject, const std::string& bytes) {
  folder.Write("input", bytes);
  const std::filesystem::path input = folder.path() / "input", drawn = folder.path() / "drawn";
  const int status = std::system((ShellQuoted(KELDORA_PDF_HELPER) + " -- " + ShellQuoted(Cp437ToUtf8(subject)) + " <" +
                                  Quoted(input) + " >" + Quoted(drawn))
                                     .c_str());
  EXPECT_EQ(status, 0);
  return ReadBytes(drawn);
}

// Through the helper kept for the session, each printout's PDF is byte for byte what the
// renderer makes of its bytes and what the helper makes of them alone: the bundled printouts one
// after another, and one far larger than a pipe holds. SOURCE_DATE_EPOCH dates them all.
TEST_F(PdfPrintout, HelperDrawsExactlyWhatTheRendererDraws) {
  ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  std::string long_printout;
  for (int line = 1; line <= 4000; ++line) long_printout += "line " + std::to_string(line) + " \xDB\xB0\r\n";
  std::vector<std::pair<std::string, std::string>> printouts = {{"long \xF8", long_printout}};
  for (const auto& entry : std::filesystem::directory_iterator(KELDORA_GOLDEN_DIR))
    if (entry.path().extension() == ".prn") printouts.emplace_back(entry.path().stem(), ReadBytes(entry.path()));
  printouts.push_back(printouts.front());  // the same again, late in the session
  printouts.back().first += " again";
  ASSERT_GT(printouts.size(), 3u);
  auto port = MakePrinterPort({prints_.path().string(), false, true});
  const TempFolder scratch;
  for (const auto& [subject, bytes] : printouts) {
    SCOPED_TRACE(subject);
    const std::filesystem::path through_helper = PrintPdfThrough(*port, prints_.path(), subject, bytes);
    const std::filesystem::path input = scratch.path() / "input", drawn = scratch.path() / "rendered";
    scratch.Write("input", bytes);
    const UniqueDescriptor in(::open(input.c_str(), O_RDONLY));
    const UniqueDescriptor out(::open(drawn.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    ASSERT_EQ(RenderPdf(in.get(), out.get(), Cp437ToUtf8(subject), SystemPaperSize()), 0);
    const std::string pdf = ReadBytes(through_helper);
    EXPECT_GT(pdf.size(), 5000u);
    EXPECT_TRUE(pdf == ReadBytes(drawn)) << "the PDFs differ";
    EXPECT_TRUE(pdf == DrawnByHelperAlone(scratch, subject, bytes)) << "the PDFs differ";
    const std::string info = RunCommand("pdfinfo -isodates " + Quoted(through_helper));
    EXPECT_TRUE(std::regex_search(info, std::regex("CreationDate: +2023-11-14T22:13:20Z"))) << info;
  }
}

// What a helper script runs to read one printout's request: the title, each piece, the end.
constexpr std::string_view kReadPrintout =
    "read_printout() {\n"
    "  read -r word length && head -c \"$length\" >/dev/null &&\n"
    "  while read -r word length && [ \"$word\" = bytes ]; do head -c \"$length\" >/dev/null; done\n"
    "}\n";

// A helper that cannot run, fails, finds the disk full, dies, stops working or answers what
// cannot be read: a printer failure with its reason, soon, and no file left behind.
TEST_F(PdfPrintout, HelperFailuresArePrinterFailuresWithTheirReason) {
  const std::string large(200000, 'x');  // more than a pipe holds
  const struct {
    const char* what;
    std::string helper;  // a shell script; empty: /nonexistent/keldora-pdf
    std::string bytes;
    int sent, ended;  // what Send and EndPrintout return
    std::string reason;
  } cases[] = {
      {"not there", "", "x\r\n", kFailPrinterFault, 0,
       "cannot run /nonexistent/keldora-pdf: No such file or directory"},
      {"fails with its reason", "read_printout; echo 'keldora-pdf: no font' >&2; exit 1", "x\r\n", 0,
       kFailPrinterFault, "no font"},
      {"answers that it failed", "read_printout; echo 'failed 1 no font'; exec sleep 60", "x\r\n", 0,
       kFailPrinterFault, "no font"},
      {"finds the disk full", "read_printout; echo 'failed 3 No space left on device'; exec sleep 60", "x\r\n", 0,
       kFailOutOfPaper, "No space left on device"},
      {"ends before it has read the printout", "exit 1", large, kFailPrinterFault, 0,
       "the PDF helper ended with status 1"},
      {"dies", "read_printout; kill -9 $$", "x\r\n", 0, kFailPrinterFault, "the PDF helper ended by signal 9"},
      {"reads nothing and never ends", "exec sleep 60", "x\r\n", 0, kFailPrinterFault,
       "the PDF helper did not finish within 1 s"},
      {"takes nothing of a long printout", "exec sleep 60", large, kFailPrinterTimeout, 0,
       "the printer took nothing for 1 s"},
      {"succeeds having written nothing", "read_printout; echo 'pdf 0'; exec sleep 60", "x\r\n", 0,
       kFailPrinterFault, "the PDF helper wrote no complete PDF"},
      {"ends without an answer", "read_printout; exit 0", "x\r\n", 0, kFailPrinterFault,
       "the PDF helper wrote no complete PDF"},
      {"writes a PDF without its trailer", "read_printout; printf 'pdf 17\\n%%PDF-1.5\\n1 0 obj\\n'; exec sleep 60",
       "x\r\n", 0, kFailPrinterFault, "the PDF helper wrote no complete PDF"},
      {"writes a trailer without a PDF", "read_printout; printf 'pdf 16\\nnot a PDF\\n%%%%EOF\\n'; exec sleep 60",
       "x\r\n", 0, kFailPrinterFault, "the PDF helper wrote no complete PDF"},
      {"ends in the middle of its PDF", "read_printout; printf 'pdf 100\\n%%PDF-1.5\\n'; exit 1", "x\r\n", 0,
       kFailPrinterFault, "the PDF helper ended with status 1"},
      {"answers what is no answer", "read_printout; echo 'pdf ten'; exec sleep 60", "x\r\n", 0, kFailPrinterFault,
       "the PDF helper gave an answer that cannot be read"},
      {"announces a PDF beyond all bounds", "read_printout; echo 'pdf 99999999999'; exec sleep 60", "x\r\n", 0,
       kFailPrinterFault, "the PDF helper gave an answer that cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder, programs;
    const std::filesystem::path helper =
        c.helper.empty() ? std::filesystem::path("/nonexistent/keldora-pdf") : programs.path() / "helper";
    if (!c.helper.empty()) {
      programs.Write("helper", "#!/bin/sh\n" + std::string(kReadPrintout) + c.helper + "\n");
      std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    }
    SetPdfHelper(helper);
    const auto started = std::chrono::steady_clock::now();
    auto port = MakePrinterPort({folder.path().string(), false, true, std::chrono::milliseconds(1000)});
    port->BeginPrintout("x");
    EXPECT_EQ(port->Send(c.bytes), c.sent);
    EXPECT_EQ(port->EndPrintout(true), c.ended);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(port->Summary(), std::vector<std::string>{"no printout written to " + folder.path().string() +
                                                        " (1 failed: " + c.reason + ")"});
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "no file left";
  }
}

// One helper serves the printouts of a session; one that failed is ended, and the next printout
// starts a fresh one, as does a printout after one cut short in its middle.
TEST_F(PdfPrintout, OneHelperServesTheSessionAndAFreshOneFollowsAFailure) {
  const TempFolder programs;
  const std::filesystem::path starts = programs.path() / "starts", helper = programs.path() / "helper";
  // The first helper dies in its first printout; the others are the real one.
  programs.Write("helper", "#!/bin/sh\n" + std::string(kReadPrintout) + "echo started >>" + Quoted(starts) +
                               "\nif [ \"$(wc -l <" + Quoted(starts) + ")\" -eq 1 ]; then read_printout; kill -9 $$; fi\n" +
                               "exec " + ShellQuoted(KELDORA_PDF_HELPER) + " \"$@\"\n");
  std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
  SetPdfHelper(helper);
  const auto started = [&] { return std::count(std::istreambuf_iterator<char>(std::ifstream(starts).rdbuf()), {}, '\n'); };
  auto port = MakePrinterPort({prints_.path().string(), false, true, std::chrono::milliseconds(5000)});
  const auto print = [&](std::string_view subject, bool complete) {
    port->BeginPrintout(subject);
    EXPECT_EQ(port->Send("x\r\n\f\r\n"), 0);
    return port->EndPrintout(complete);
  };
  EXPECT_EQ(print("first", true), kFailPrinterFault);
  for (const std::string_view subject : {"second", "third", "fourth"}) EXPECT_EQ(print(subject, true), 0);
  EXPECT_EQ(started(), 2);
  print("cut", false);
  EXPECT_EQ(print("fifth", true), 0);
  EXPECT_EQ(started(), 3);
  const std::vector<std::string> notes = port->Summary();
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0], "4 printouts written to " + prints_.path().string() +
                          " (2 failed: the PDF helper ended by signal 9)");
  for (std::size_t pdf = 1; pdf < notes.size(); ++pdf) EXPECT_EQ(PageCount(RunCommand("printf %s " + notes[pdf])), 1);
}

// A request the helper cannot read ends it with the reason; the end of its input between two
// printouts ends it well. Each printout asked for is answered with its PDF.
TEST_F(PdfPrintout, HelperServesWholeRequestsAndRefusesBrokenOnes) {
  const std::filesystem::path answers = prints_.path() / "answers", errors = prints_.path() / "errors";
  const auto serve = [&](const std::string& requests) {
    prints_.Write("requests", requests);
    const int status = std::system((ShellQuoted(KELDORA_PDF_HELPER) + " --serve <" + Quoted(prints_.path() / "requests") +
                                    " >" + Quoted(answers) + " 2>" + Quoted(errors))
                                       .c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const struct {
    const char* what;
    std::string requests;
  } broken[] = {
      {"ends in its title", "title 3\nab"},
      {"a title beyond all bounds", "title 99999\n"},
      {"ends in a piece", "title 1\nxbytes 9\nx\r\n"},
      {"ends before its end mark", "title 1\nxbytes 3\nx\r\n"},
      {"no frame at all", "title 1\nxjunk\n"},
      {"a length that is no number", "title 1\nxbytes -3\n"},
      {"a first line that never ends", std::string(1000, 'x')},
  };
  for (const auto& c : broken) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(serve(c.requests), 1);
    EXPECT_EQ(ReadBytes(errors), "keldora-pdf: a request it cannot read\n");
    EXPECT_EQ(ReadBytes(answers), "") << "nothing is answered";
  }
  EXPECT_EQ(serve(""), 0);
  EXPECT_EQ(serve("title 1\naend\ntitle 1\nbbytes 3\nx\r\nend\n"), 0);
  const std::string both = ReadBytes(answers);
  std::smatch first;
  ASSERT_TRUE(std::regex_search(both, first, std::regex(R"(^pdf (\d+)\n%PDF-)")));
  const std::string second = both.substr(first.length(0) - 5 + std::stoul(first[1]));
  EXPECT_TRUE(std::regex_search(second, std::regex(R"(^pdf \d+\n%PDF-)"))) << second.substr(0, 20);
  EXPECT_EQ(ReadBytes(errors), "");
}

// The helper takes a title and nothing else: an option it does not have is refused, not taken
// for a title; a title that looks like one follows "--".
TEST_F(PdfPrintout, HelperRefusesOptionsItDoesNotHave) {
  const std::string helper = ShellQuoted(KELDORA_PDF_HELPER);
  const std::filesystem::path pdf = prints_.path() / "out.pdf";
  const auto run = [&](const std::string& arguments) {
    const int status = std::system((helper + " " + arguments + " </dev/null >" + Quoted(pdf) + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("--title=x"), 2);
  EXPECT_EQ(run("-x"), 2);
  EXPECT_EQ(run(""), 2);
  EXPECT_EQ(run("--help"), 0);
  EXPECT_TRUE(ReadBytes(pdf).starts_with("usage: keldora-pdf")) << ReadBytes(pdf);
  EXPECT_EQ(run("-- --help"), 0);
  EXPECT_TRUE(ReadBytes(pdf).starts_with("%PDF-"));
  EXPECT_NE(RunCommand("pdfinfo " + Quoted(pdf)).find("--help"), std::string::npos) << "its title";
}

// The helper's output goes in blocks: a disk that takes none of it is still its status 3, with
// the reason.
TEST_F(PdfPrintout, HelperSaysAFullDiskIsFull) {
  const std::filesystem::path errors = prints_.path() / "errors";
  const int status = std::system((ShellQuoted(KELDORA_PDF_HELPER) + " -- x </dev/null >/dev/full 2>" + Quoted(errors)).c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
  EXPECT_EQ(ReadBytes(errors), "keldora-pdf: No space left on device\n");
}

// A subject that starts with "-" is a title to the helper too.
TEST_F(PdfPrintout, SubjectThatLooksLikeAnOptionIsTheTitle) {
  const std::filesystem::path pdf = PrintPdf(prints_.path(), "-x", "x\r\n\f\r\n");
  EXPECT_NE(RunCommand("pdfinfo " + Quoted(pdf)).find("-x"), std::string::npos);
}

// A subject longer than the helper takes as a title is cut, at the start of a character, not refused.
TEST_F(PdfPrintout, SubjectTooLongForATitleIsCut) {
  const std::filesystem::path pdf = PrintPdf(prints_.path(), std::string(3000, '\xF8'), "x\r\n");
  const std::string info = RunCommand("pdfinfo " + Quoted(pdf));
  const std::size_t title = info.find("Title:");
  ASSERT_NE(title, std::string::npos) << info;
  const std::string line = info.substr(title, info.find('\n', title) - title);
  EXPECT_TRUE(line.ends_with("\xC2\xB0\xC2\xB0")) << "whole characters";
  EXPECT_LT(line.size(), 4200u);
}

}  // namespace
}  // namespace keldora::testing
