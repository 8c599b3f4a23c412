// A folder as the printer: each printout becomes one PDF file in it, named from the date, the
// time and the subject ("2026-12-23 14.05.31 AISI 316.pdf"), never over a file that is there
// (" (2)", " (3)" ... is added). The PDF helper program draws it, into a hidden temporary file
// in the same folder that is renamed once complete, so no half-written PDF is ever seen.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "devices/devices.h"

namespace keldora {

// A helper that takes nothing for `stall_limit` has timed out, as a printer does; one that has
// all of a printout gets as long again to finish it.
std::unique_ptr<PrinterPort> MakePdfPrinter(const std::filesystem::path& folder,
                                            std::chrono::milliseconds stall_limit);

// The file name without ".pdf" for a printout begun at `time`; the code page 437 subject made
// safe for a file name (no '/', no control characters) and bounded in length.
std::string PdfFileStem(const LocalTime& time, std::string_view subject);

}  // namespace keldora
