// The printer channel: 80-column lines, CR LF line ends, an automatic line end when
// column 80 is written. Each call is one step: when the port refuses its bytes the failure
// is raised and the step's output is lost.
#pragma once

#include <string>
#include <string_view>

#include "devices/devices.h"

namespace keldora {

// One printer step built from parts, by the channel's rules, starting at the channel's
// column: when sent it reaches the printer whole, or, when the printer fails, not at all.
class PrinterStep {
 public:
  PrinterStep();
  PrinterStep& Text(std::string_view text);        // with the fit rule
  PrinterStep& Characters(std::string_view text);  // without it (picture output)
  PrinterStep& TabTo(int column);
  PrinterStep& LineEnd();
  // False when the printer refused the bytes (the failure has been raised), or when the
  // printout has been given up (nothing is sent then).
  bool Send();

 private:
  void Put(char character);

  std::string bytes_;
  int column_;
};

void PrinterText(std::string_view text);
void PrinterLine(std::string_view text = {});
void PrinterTabTo(int column);
// Picture output: sent character by character with no fit rule, wrapping after column 80.
void PrinterPictureText(std::string_view text);
void PrinterPictureLine(std::string_view text);
// Ends a page: a form feed followed by a line end.
void PrinterFormFeed();

// One printout, from its construction to the end of its scope: the printer learns where it
// begins and ends and what it is about, so that a printout is one job. A printout inside
// another belongs to the outer one. When the printer reports at the end that the printout could
// not be delivered, the failure is raised then, as a failure of the printout's last step.
// `pages` is how many pages it prints (0 when not known beforehand), for the row that says how
// a long printout goes (printing_row.h); a printout inside another adds its pages to the outer.
class Printout {
 public:
  explicit Printout(std::string_view subject, int pages = 0);
  ~Printout() noexcept(false);
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;
  // The printout copies this file: the printer refuses to be the file itself.
  void Copies(const FileIdentity& source) const;

 private:
  bool outermost_;
  int exceptions_;  // in flight when it began: more at the end means the program is ending
};

// Whether a printout is being sent, and not given up.
bool PrintoutUnderWay();
// The user gave up the printout under way after a failure: the printer ends it undelivered,
// its remaining steps send nothing and fail, and loops over a long source may stop early.
void GiveUpPrintout();
bool PrintoutGivenUp();

// 0-79, 0 at the start of a line.
int PrinterColumn();
void ResetPrinterChannel();

}  // namespace keldora
