#include "documents/document_viewer.h"

#include <algorithm>
#include <string>

#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "documents/document_lines.h"
#include "documents/marked_text.h"
#include "documents/viewer_keys.h"
#include "kit/help.h"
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
  DrawViewerKeyLine();
  SetTextWindow(kWindowTop, kWindowBottom);
}

// Every slot starts in column 1, where writing it with marks lays it out as PrintText does.
void DrawSlot(const std::string& slot, const Pager& pager) {
  if (ShowsFindMarks(pager)) {
    WriteMarkedText(slot, pager.find.query.Marks(slot));
  } else {
    PrintText(slot);
  }
}

// The last slot goes without a line end, so that a full page does not scroll.
void DrawPage(const DocumentLines& lines, const Pager& pager) {
  ClearTextWindow();
  for (int slot = pager.top; slot < pager.bottom; ++slot) {
    DrawSlot(lines.Slot(slot), pager);
    LineEnd();
  }
  DrawSlot(lines.Slot(pager.bottom), pager);
}

}  // namespace

void ShowTitledDocument(const TitledDocument& document) {
  ScreenTitle = document.title;
  ShowDocument(document.file_name);
}

void ShowDocument(std::string_view file_name) { ShowDocument(file_name, ViewerStart{}); }

void ShowDocument(std::string_view file_name, const ViewerStart& start) {
  ClearScreen();
  DrawFixedRows();
  const DocumentLines lines(file_name);
  Pager pager;
  pager.file_name = file_name;
  pager.last = lines.Last();
  pager.lines = &lines;
  pager.find.query = LineQuery(start.words);
  if (start.line > 1 || !pager.find.query.Empty()) ShowFoundLine(pager, std::max(start.line, 1));
  // A notch of the wheel moves three lines, as three presses of Up or Down do.
  const MouseScope wheel({}, WheelAsKeys(ExtendedKey(kScanUp), ExtendedKey(kScanDown), 3));
  const HelpScope help(HelpKind::kDocumentViewer);
  while (!pager.leaving) {
    DrawPage(lines, pager);
    const std::string typed = ReadMenuKey();
    ClearFindMessage(pager);
    ActOnViewerKey(ViewerKeyCode(MenuChoice, typed), pager);
    ForgetFindIfMoved(pager);
  }
  ResetTextWindow();
  ClearScreen();
}

}  // namespace keldora
