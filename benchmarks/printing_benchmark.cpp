// Printing the longest bundled document as a PDF (through the PDF helper), against printing it
// to a file; and a one-line PDF printout, which costs mostly the helper's start.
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
#include "printer_port/helper_run.h"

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

// Each printout to `destination` (inside the scratch folder, "" for the folder itself) is
// removed again outside the timing, so every one starts from the same empty folder.
void PrintLongestDocument(benchmark::State& state, const std::string& destination) {
  const ScratchFolder scratch;
  const fs::path document = LongestDocument();
  SetDataFolder(document.parent_path());
  ScreenTitle = document.stem().string();
  SetPdfHelper(KELDORA_PDF_HELPER);
  const auto port = MakePrinterPort({(scratch.path() / destination).string(), false, true});
  InstallDevices({nullptr, nullptr, port.get(), nullptr, nullptr});
  for (auto _ : state) {
    PrintDocument(document.filename().string());
    state.PauseTiming();
    for (const auto& entry : fs::directory_iterator(scratch.path())) fs::remove(entry.path());
    state.ResumeTiming();
  }
  InstallDevices({nullptr, nullptr, nullptr, nullptr, nullptr});
  state.SetLabel(document.filename().string() + ", " + std::to_string(fs::file_size(document)) + " bytes");
}

// A printout of one line as a PDF: what a printout costs beside its pages, mostly the helper's start.
void PrintOneLinePdf(benchmark::State& state) {
  const ScratchFolder scratch;
  SetPdfHelper(KELDORA_PDF_HELPER);
  const auto port = MakePrinterPort({scratch.path().string(), false, true});
  for (auto _ : state) {
    port->BeginPrintout("one line");
    if (port->Send("one line\r\n\f\r\n") != 0 || port->EndPrintout(true) != 0) state.SkipWithError("not printed");
    state.PauseTiming();
    for (const auto& entry : fs::directory_iterator(scratch.path())) fs::remove(entry.path());
    state.ResumeTiming();
  }
}

BENCHMARK_CAPTURE(PrintLongestDocument, Pdf, std::string())->Unit(benchmark::kMillisecond);
BENCHMARK(PrintOneLinePdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintLongestDocument, File, std::string("print.txt"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldora
