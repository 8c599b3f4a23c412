#include "tables/categories.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/clock.h"
#include "console/printer.h"
#include "console/screen.h"
#include "kit/screen_kit.h"
#include "tables/printed_lines.h"

namespace keldora {
namespace {

// The screen continues each heading's row with the first line; the printout does the same
// and indents the further lines by two blanks.
struct Family {
  std::string_view heading;
  std::vector<std::string_view> lines;
};

const Family kFamilies[] = {
    {"I.   Austenitic",
     {" - A family of alloys containing Chromium and Nickel (or",
      "Manganese and Nitrogen) generally built around the type 302 chemistry",
      "of 18% Cr, 8% Ni, and balance mostly Fe.  These alloys are not hardenable",
      "by heat treatment."}},
    {"II.  Ferritic",
     {" - This group of alloys generally containing only Chromium, ",
      "with the balance mostly Fe, are based upon the type 430 composition of",
      "17% Cr.  These alloys are somewhat less ductile than the austenitic types",
      "and again are not hardenable by heat treatment."}},
    {"III. Martensitic",
     {" - The members of this family of stainless steels may be",
      "hardened and tempered just like alloy steels.  Their basic building block",
      "is type 410 which consists of 12% Cr, 0.12% C, and balance mostly Fe."}},
    {"IV.  Precipitation-Hardening",
     {" - These alloys generally contain Cr and less",
      "than 8% Ni, with other elements in small amounts.  As the name implies,",
      "they are hardenable by heat treatment."}},
};

constexpr int kFirstHeadingRow = 5;
constexpr int kHeadingColumn = 4;
constexpr int kContinuationColumn = 6;

// Leaves the row of the family's last line.
int ShowFamily(const Family& family, int row) {
  MoveCursor(row, kHeadingColumn);
  SetColors(15);
  PrintText(family.heading);
  SetColors(7);
  PrintLine(family.lines.front());
  for (std::size_t i = 1; i < family.lines.size(); ++i) {
    MoveCursor(++row, kContinuationColumn);
    PrintLine(family.lines[i]);
  }
  return row;
}

void PrintFamily(const Family& family) {
  PrinterLine(std::string(family.heading) + std::string(family.lines.front()));
  for (std::size_t i = 1; i < family.lines.size(); ++i)
    PrinterLine("  " + std::string(family.lines[i]));
}

}  // namespace

void ShowCategories() {
  HeaderTitle = "CATEGORIES OF STAINLESS STEELS";
  ScreenTitle = TodayDateText();
  ClearScreen();
  DrawScreenFrame();
  int row = kFirstHeadingRow;
  for (const Family& family : kFamilies) row = ShowFamily(family, row) + 2;
  AskPrintOrContinue();
  if (MenuChoice == "P") PrintCategories();
}

// The printed title, also the printout's subject (the screen's header says "STEELS").
constexpr const char* kPrintedTitle = "CATEGORIES OF STAINLESS STEEL";

void PrintCategories() {
  const Printout printout(kPrintedTitle, 1);
  PrintDatedHeaderLine();
  PrinterLine();
  PrinterLine(std::string(80, '~'));
  PrinterLine();
  PrinterLine();
  PrinterLineFrom(23, kPrintedTitle);
  PrinterLine();
  bool first = true;
  for (const Family& family : kFamilies) {
    if (!first) PrinterLine();
    first = false;
    PrintFamily(family);
  }
  PrinterFormFeed();
}

}  // namespace keldora
