// Printer bytes laid out on sheets as a line printer lays them out: 80 columns and 66 lines a
// sheet, carriage return to the start of the line, line feed to the next (a printer set to add
// the carriage return, as text files from other systems need), form feed to the next sheet,
// backspace one column back, tab to the next multiple of 8. A sheet that would pass 66 lines
// goes on on the next one, and a character past column 80 on the next line.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace keldora {

inline constexpr int kSheetColumns = 80;
inline constexpr int kSheetLines = 66;

struct Sheet {
  std::array<std::array<char32_t, kSheetColumns>, kSheetLines> cells;
  bool inked = false;  // something was printed on it

  Sheet() { Clear(); }
  void Clear();
  // Line 0-65 as UTF-8, without the blanks at its end.
  std::string LineText(int line) const;
};

class SheetPrinter {
 public:
  // `print` is called for each finished sheet, in order.
  explicit SheetPrinter(std::function<void(const Sheet&)> print) : print_(std::move(print)) {}

  // Code page 437 bytes.
  void Put(std::string_view bytes);
  // Ends the last sheet. Blank sheets at the end are not printed, but a printout that printed
  // nothing at all gives one blank sheet.
  void Finish();

 private:
  void PutCharacter(unsigned char code);
  void NextLine();
  void EndSheet();

  std::function<void(const Sheet&)> print_;
  Sheet sheet_;
  int line_ = 0;
  int column_ = 0;
  bool fresh_from_overflow_ = false;  // the sheet began because the last one was full
  int blank_sheets_held_ = 0;          // printed once something follows them
  bool printed_any_ = false;
};

}  // namespace keldora
