// The PDF helper program (keldora-pdf), run once for each PDF printout: it reads the printout's
// bytes on its standard input and writes the PDF to the file it is given as its standard
// output, so that the program itself never loads the PDF libraries. A helper that fails, dies
// or stops working is a printer fault with its reason, never a hang.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "printer_port/child_process.h"
#include "printer_port/io.h"

namespace keldora {

// The helper set with SetPdfHelper; else the one installed with the running program
// (libexec/keldora/keldora-pdf beside its bin folder), or else keldora-pdf beside the program,
// as in the build folder.
std::filesystem::path PdfHelper();
// For a program whose helper is elsewhere: the tests, which run the destinations themselves.
void SetPdfHelper(std::filesystem::path helper);

class PdfHelperRun {
 public:
  // Starts the helper on a printout titled `title_utf8`, writing to `output` (which stays the
  // caller's); null, and the fault, when it cannot be started.
  static std::unique_ptr<PdfHelperRun> Start(const std::filesystem::path& helper, const std::string& title_utf8,
                                             int output, PrinterFault& fault);

  // Hands the bytes over, waiting in slices while the helper is busy (a stop signal ends the
  // program); the helper's own reason when it has ended. `written` is how many went.
  PrinterFault Write(std::string_view bytes, std::chrono::milliseconds stall_limit, std::size_t& written);
  // Ends the printout's bytes and waits, at most `limit`, for the PDF to be complete; the fault
  // when it is not. Gives up at once on a stop signal, leaving the program to end.
  PrinterFault Finish(std::chrono::milliseconds limit);

 private:
  explicit PdfHelperRun(std::unique_ptr<ChildProcess> child) : child_(std::move(child)) {}
  PrinterFault Outcome() const;

  std::unique_ptr<ChildProcess> child_;  // ended with the run, when still running
};

}  // namespace keldora
