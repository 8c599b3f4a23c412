// A file or device as the printer: each printout appended to it, the file opened for each
// printout and closed after it, so one the user has moved or deleted is not written on again.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "devices/devices.h"

namespace keldora {

struct FilePrinterOptions {
  bool follow_links = true;  // false: a symbolic link in the file's place is refused
  bool raw_cp437 = false;    // false: code page 437 is sent as UTF-8
  std::chrono::milliseconds stall_limit{30000};
};

std::unique_ptr<PrinterPort> MakeFilePrinter(const std::filesystem::path& path,
                                             const FilePrinterOptions& options);

}  // namespace keldora
