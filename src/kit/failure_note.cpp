#include "kit/failure_note.h"

#include <algorithm>
#include <iterator>

#include "console/failure.h"
#include "console/files.h"

namespace keldora {
namespace {

struct FailureText {
  int number;
  const char* text;
  bool about_file;  // raised by a file operation, which names its file
};

const FailureText kFailureTexts[] = {
    {kFailFileNotFound, "file not found", true},
    {kFailInputPastEnd, "unexpected end of file", true},
    {kFailAccessDenied, "permission denied", true},
    {kFailDeviceIo, "input/output error", true},
    {kFailBadFileNumber, "no file open", false},
    {kFailIllegalCall, "illegal function call", false},
    {kFailOverflow, "overflow", false},
    {kFailDivisionByZero, "division by zero", false},
    {kFailPrinterTimeout, "printer not ready", false},
    {kFailPrinterFault, "printer fault", false},
    {kFailOutOfPaper, "printer out of paper", false},
    {kFailNoPrinter, "no printer", false},
    {kFailDiskNotReady, "disk not ready", false},
};

}  // namespace

std::string FailureNote(int number) {
  const auto found = std::find_if(std::begin(kFailureTexts), std::end(kFailureTexts),
                                  [number](const FailureText& entry) { return entry.number == number; });
  const std::string code = "error code " + std::to_string(number);
  if (found == std::end(kFailureTexts)) return code;
  const FileFailure& file = LastFileFailure();
  if (found->about_file && file.failure == number && !file.path.empty()) {
    // A file that is there but of the wrong kind says what it is; the rest say what failed.
    const bool wrong_kind = file.reason.starts_with("is ");
    return file.path.filename().string() + ": " + (wrong_kind ? file.reason : found->text) + " in " +
           DataFolder().string();
  }
  return std::string(found->text) + " (" + code + ")";
}

}  // namespace keldora
