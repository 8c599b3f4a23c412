// Where printouts go, chosen by KELDORA_PRINTER: a file or device appended to, a folder that
// takes each printout as a PDF file, or a command run once for each printout.
// KELDORA_PRINTER_CHARSET=cp437 sends the bytes as they are instead of as UTF-8.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "devices/devices.h"

namespace keldora {

struct PrinterSettings {
  std::string destination = "keldora-print.txt";  // a path, a folder, or "|command"
  bool raw_cp437 = false;
  // The default file is not opened through a symbolic link planted in its place; a path the user
  // names is the user's own choice and is followed.
  bool follow_links = false;
  // A printer that takes nothing for this long has timed out.
  std::chrono::milliseconds stall_limit{30000};
};

PrinterSettings PrinterSettingsFromEnvironment();
std::unique_ptr<PrinterPort> MakePrinterPort(const PrinterSettings& settings);

}  // namespace keldora
