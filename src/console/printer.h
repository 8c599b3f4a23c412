// The printer channel: 80-column lines, CR LF line ends, an automatic line end when
// column 80 is written. Each call is one step: when the port refuses its bytes the failure
// is raised and the step's output is lost.
#pragma once

#include <string>
#include <string_view>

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
  // False when the printer refused the bytes (the failure has been raised).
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

// 0-79, 0 at the start of a line.
int PrinterColumn();
void ResetPrinterChannel();

}  // namespace keldora
