// The PDF helper program (keldora-pdf), started at the first PDF printout and kept for the rest
// of the session: each printout goes to it as frames (base/pdf_helper_frames.h) and its PDF
// comes back, so that the program itself never loads the PDF libraries and the helper loads
// them once. A helper that fails, dies, breaks the frames or stops working is a printer fault
// with its reason, never a hang; it is ended then, and the next printout starts a fresh one.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/unique_descriptor.h"
#include "printer_port/child_process.h"
#include "printer_port/io.h"

namespace keldora {

// The helper set with SetPdfHelper; else the one installed with the running program
// (libexec/keldora/keldora-pdf beside its bin folder), or else keldora-pdf beside the program,
// as in the build folder.
std::filesystem::path PdfHelper();
// For a program whose helper is elsewhere: the tests, which run the destinations themselves.
void SetPdfHelper(std::filesystem::path helper);

class PdfHelperSession {
 public:
  // Begins a printout titled `title_utf8`, starting the helper (PdfHelper()) when none is
  // running; the fault when it cannot be started or takes nothing.
  PrinterFault Begin(const std::string& title_utf8, std::chrono::milliseconds stall_limit);
  // Hands the printout's bytes over, waiting in slices while the helper is busy (a stop signal
  // ends the program); the helper's own reason when it has ended. `written` is how many went.
  PrinterFault Write(std::string_view bytes, std::chrono::milliseconds stall_limit, std::size_t& written);
  // Ends the printout and waits, at most `limit`, for its PDF, which goes to `output` (the
  // caller's); the fault when it does not come whole. Gives up at once on a stop signal,
  // leaving the program to end.
  PrinterFault Finish(std::chrono::milliseconds limit, int output);
  // The printout begun is cut short: its helper, which holds half of it, is ended.
  void Abandon();

 private:
  PrinterFault Start();
  PrinterFault Send(std::string_view frame, std::chrono::milliseconds stall_limit, std::size_t& written);
  PrinterFault ReadAnswer(std::chrono::milliseconds limit, int output);
  PrinterFault AnswerEnded();
  // Ends the helper after `fault`; with `ask_how_it_ended`, its own reason when it has ended
  // with one.
  PrinterFault Broken(PrinterFault fault, bool ask_how_it_ended);
  PrinterFault Outcome() const;

  std::unique_ptr<ChildProcess> child_;  // ended with the session, when still running
  UniqueDescriptor answers_;             // its standard output
  bool printing_ = false;                // a printout is begun and not yet answered
};

}  // namespace keldora
