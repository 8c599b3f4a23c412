#include "documents/document_viewer.h"

#include <string>

#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "documents/document_lines.h"
#include "documents/viewer_keys.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

constexpr int kWindowTop = 3;
constexpr int kWindowBottom = 24;

// Rows 1, 2 and 25 are drawn once; the text window between them is all that changes.
void DrawFixedRows() {
  SetColors(15, 1);
  MoveCursor(1, CentredColumn(40, 0, ScreenTitle.size()));
  PrintText(ScreenTitle);
  MoveCursor(2, 1);
  PrintText(std::string(80, '\xCD'));
  MoveCursor(25, 1);
  SetColors(0, 7);
  PrintText(" Use Up/Down Arrows, PgUp, PgDn, Home and End keys - P to print, ENTER for Menu ");
  SetColors(7, 1);
  SetTextWindow(kWindowTop, kWindowBottom);
}

// The last slot goes without a line end, so that a full page does not scroll.
void DrawPage(const DocumentLines& lines, const Pager& pager) {
  ClearTextWindow();
  for (int slot = pager.top; slot < pager.bottom; ++slot) PrintLine(lines.Slot(slot));
  PrintText(lines.Slot(pager.bottom));
}

}  // namespace

void ShowTitledDocument(const TitledDocument& document) {
  ScreenTitle = document.title;
  ShowDocument(document.file_name);
}

void ShowDocument(std::string_view file_name) {
  ClearScreen();
  DrawFixedRows();
  const DocumentLines lines(file_name);
  Pager pager{file_name, lines.Last()};
  // A notch of the wheel moves three lines, as three presses of Up or Down do.
  const MouseScope wheel({}, WheelAsKeys(ExtendedKey(kScanUp), ExtendedKey(kScanDown), 3));
  while (!pager.leaving) {
    DrawPage(lines, pager);
    ReadMenuKey();
    ActOnViewerKey(ViewerKeyCode(MenuChoice), pager);
  }
  ResetTextWindow();
  ClearScreen();
}

}  // namespace keldora
