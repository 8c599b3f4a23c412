#include "printer_port/destination.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "printer_port/command.h"
#include "printer_port/file.h"
#include "printer_port/pdf_printout.h"

namespace keldora {
namespace {

bool IsFolder(const std::filesystem::path& path, bool follow_links) {
  std::error_code ignored;
  const auto status = follow_links ? std::filesystem::status(path, ignored)
                                   : std::filesystem::symlink_status(path, ignored);
  return std::filesystem::is_directory(status);
}

}  // namespace

PrinterSettings PrinterSettingsFromEnvironment() {
  PrinterSettings settings;
  if (const char* destination = std::getenv("KELDORA_PRINTER"); destination && *destination) {
    settings.destination = destination;
    settings.follow_links = true;
  }
  if (const char* charset = std::getenv("KELDORA_PRINTER_CHARSET"))
    settings.raw_cp437 = std::string_view(charset) == "cp437";
  return settings;
}

std::unique_ptr<PrinterPort> MakePrinterPort(const PrinterSettings& settings) {
  const std::string& destination = settings.destination;
  if (destination.starts_with('|'))
    return MakeCommandPrinter(destination.substr(1), {.raw_cp437 = settings.raw_cp437,
                                                      .stall_limit = settings.stall_limit});
  if (IsFolder(destination, settings.follow_links)) return MakePdfPrinter(destination, settings.stall_limit);
  return MakeFilePrinter(destination, {.follow_links = settings.follow_links,
                                       .raw_cp437 = settings.raw_cp437,
                                       .stall_limit = settings.stall_limit});
}

}  // namespace keldora
