#include "kit/failure_note.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "base/failure.h"
#include "base/shell_word.h"
#include "files/files.h"

namespace keldora {
namespace {

struct FailureText {
  int number;
  const char* text;
};

const FailureText kFailureTexts[] = {
    {kFailFileNotFound, "file not found"},
    {kFailInputPastEnd, "unexpected end of file"},
    {kFailAccessDenied, "permission denied"},
    {kFailDeviceIo, "input/output error"},
    {kFailBadFileNumber, "no file open"},
    {kFailIllegalCall, "illegal function call"},
    {kFailOverflow, "overflow"},
    {kFailDivisionByZero, "division by zero"},
    {kFailTypeMismatch, "damaged"},
    {kFailPrinterTimeout, "printer not ready"},
    {kFailPrinterFault, "printer fault"},
    {kFailOutOfPaper, "printer out of paper"},
    {kFailNoPrinter, "no printer"},
    {kFailDiskNotReady, "disk not ready"},
};

}  // namespace

std::string FailureNote(int number) {
  const auto found = std::find_if(std::begin(kFailureTexts), std::end(kFailureTexts),
                                  [number](const FailureText& entry) { return entry.number == number; });
  const std::string code = "error code " + std::to_string(number);
  if (found == std::end(kFailureTexts)) return code;
  // A file operation's failure names its file; no other raises a number the files layer keeps.
  const FileFailure& file = LastFileFailure();
  if (file.failure == number && !file.path.empty()) {
    // A file that is there but of the wrong kind says what it is, and one that may not be read
    // why not; the rest say what failed.
    return ShellWord(file.path.filename().string()) + ": " + (file.reason_named ? file.reason : found->text) +
           " in " + ShellWord(DataFolder().string());
  }
  return std::string(found->text) + " (" + code + ")";
}

}  // namespace keldora
