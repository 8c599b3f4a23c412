// A command as the printer: each printout is one run of `/bin/sh -c command`, which reads all
// of its pages on its standard input and finds its subject in KELDORA_PRINT_TITLE.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "devices/devices.h"

namespace keldora {

struct CommandPrinterOptions {
  bool raw_cp437 = false;  // false: code page 437 is sent as UTF-8
  std::chrono::milliseconds stall_limit{30000};
  // How long the end of a printout waits for the command to finish before the program goes
  // on and leaves it finishing; and how long the end of the program waits for such commands.
  std::chrono::milliseconds finish_wait{3000};
  std::chrono::milliseconds exit_wait{5000};
};

std::unique_ptr<PrinterPort> MakeCommandPrinter(std::string command,
                                                const CommandPrinterOptions& options);

}  // namespace keldora
