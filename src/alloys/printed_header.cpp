#include "alloys/printed_header.h"

#include "console/clock.h"
#include "console/printer.h"
#include "kit/screen_kit.h"

namespace keldora {

void PrintFrameHeader(const std::string& title, int title_column) {
  PrinterPictureText(FrameRule('\xC9', '\xCB', '\xBB'));
  PrinterStep()
      .Text("\xBA")
      .TabTo(CentredColumn(2, 14, ScreenTitle.size()))
      .Text(ScreenTitle)
      .TabTo(16)
      .Text("\xBA")
      .TabTo(title_column)
      .Text(title)
      .TabTo(67)
      .Text("\xBA")
      .Text("  " + TimeOfDayText() + "  ")
      .Text("\xBA")
      .Send();
  PrinterPictureLine(FrameRule('\xC8', '\xCA', '\xBC'));
}

}  // namespace keldora
