// Printing the longest bundled document as a PDF (through the PDF helper), against printing it
// to a file; and a one-line PDF printout, which costs mostly what a printout costs beside its
// pages. Each PDF printout is measured as the session's first, which starts the helper, and as a
// repeat, which finds it running.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "documents/document_printing.h"
#include "files/files.h"
#include "kit/screen_kit.h"
#include "printer_port/destination.h"
#include "printer_port/helper_session.h"

namespace keldora {
namespace {

namespace fs = std::filesystem;

bool IsDocument(const fs::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".txt" && path.filename() != "CMakeLists.txt";
}

fs::path LongestDocument() {
  fs::path longest;
  for (const auto& entry : fs::directory_iterator(KELDORA_DATA_DIR))
    if (IsDocument(entry.path()) && (longest.empty() || entry.file_size() > fs::file_size(longest)))
      longest = entry.path();
  return longest;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "keldora-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
    path_ = pattern;
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A port for each printout, made and ended outside the timing, or one for all of them.
enum class Session { kFirstPrintout, kRepeatPrintouts };

// Runs `print` on a port to `destination` once an iteration. Each printout is removed again
// outside the timing, so every one starts from the same empty folder.
template <typename Print>
void PrintEach(benchmark::State& state, const fs::path& destination, Session session, const fs::path& scratch,
               Print print) {
  SetPdfHelper(KELDORA_PDF_HELPER);
  auto port = MakePrinterPort({destination.string(), false, true});
  for (auto _ : state) {
    print(*port);
    state.PauseTiming();
    for (const auto& entry : fs::directory_iterator(scratch)) fs::remove(entry.path());
    if (session == Session::kFirstPrintout) {
      port.reset();  // and its helper with it
      port = MakePrinterPort({destination.string(), false, true});
    }
    state.ResumeTiming();
  }
}

// The longest document to `destination` (inside the scratch folder, "" for the folder itself).
void PrintLongestDocument(benchmark::State& state, const std::string& destination, Session session) {
  const ScratchFolder scratch;
  const fs::path document = LongestDocument();
  SetDataFolder(document.parent_path());
  ScreenTitle = document.stem().string();
  PrintEach(state, scratch.path() / destination, session, scratch.path(), [&](PrinterPort& port) {
    InstallDevices({nullptr, nullptr, &port, nullptr, nullptr});
    PrintDocument(document.filename().string());
    InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr});
  });
  state.SetLabel(document.filename().string() + ", " + std::to_string(fs::file_size(document)) + " bytes");
}

// A printout of one line as a PDF.
void PrintOneLinePdf(benchmark::State& state, Session session) {
  const ScratchFolder scratch;
  PrintEach(state, scratch.path(), session, scratch.path(), [&](PrinterPort& port) {
    port.BeginPrintout("one line");
    if (port.Send("one line\r\n\f\r\n") != 0 || port.EndPrintout(true) != 0) state.SkipWithError("not printed");
  });
}

BENCHMARK_CAPTURE(PrintLongestDocument, PdfFirst, std::string(), Session::kFirstPrintout)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintLongestDocument, PdfRepeat, std::string(), Session::kRepeatPrintouts)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintOneLinePdf, First, Session::kFirstPrintout)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintOneLinePdf, Repeat, Session::kRepeatPrintouts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintLongestDocument, File, std::string("print.txt"), Session::kRepeatPrintouts)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldora
