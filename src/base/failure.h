// Failures are numbers. An operation that fails raises its number through RaiseFailure,
// which runs the installed handler in place: either the handler returns, and the failed
// operation returns having done nothing, or it ends the program by throwing ProgramEnd,
// which unwinds to the program's entry.
#pragma once

namespace keldora {

enum FailureNumber : int {
  kFailIllegalCall = 5,
  kFailOverflow = 6,
  kFailDivisionByZero = 11,
  kFailTypeMismatch = 13,  // a data file's content is not what it must be
  kFailPrinterTimeout = 24,
  kFailPrinterFault = 25,
  kFailOutOfPaper = 27,
  kFailBadFileNumber = 52,
  kFailFileNotFound = 53,
  kFailDeviceIo = 57,
  kFailInputPastEnd = 62,
  kFailBadRecordNumber = 63,
  kFailNoPrinter = 68,
  kFailDiskNotReady = 71,
  kFailAccessDenied = 75,
};

// Thrown to end the program; caught only by the program's entry (and test harnesses).
struct ProgramEnd {
  int status = 0;
  int signal = 0;  // the signal that ended the program, 0 for a normal end
};

using FailureHandler = void (*)(int number);

// Installs the handler for every later failure; nullptr restores the default, which ends
// the program with status 1.
void SetFailureHandler(FailureHandler handler);
// The handler in place, nullptr for the default.
FailureHandler InstalledFailureHandler();

// Reports a failure. Returns only when the handler chose to continue.
void RaiseFailure(int number);

}  // namespace keldora
