#include "documents/viewer_keys.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"
#include "documents/document_printing.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

constexpr int kOrdinaryKeyOffset = 300;
constexpr char kCtrlN = 14;
constexpr char kCtrlP = 16;
// Keys whose letter case tells two meanings apart (n and N, g and G), or whose capital
// means something else in other pagers and nothing here (F, B, J, K).
constexpr std::string_view kCaseKept = "nfbgjk";

void PageDown(Pager& p) {
  if (p.bottom < p.last) {
    p.top += 21;
    p.bottom = p.top + 21;
  } else {
    PlayEndCue();
  }
  if (p.bottom > p.last) {
    p.top = p.last - 21;
    p.bottom = p.last;
  }
  if (p.top < 1) p.top = 1;
}

void LineDown(Pager& p) {
  ++p.top;
  ++p.bottom;
  if (p.bottom > p.last) {
    PlayEndCue();
    --p.top;
    --p.bottom;
  }
}

void GoToEnd(Pager& p) {
  if (p.bottom == p.last) PlayEndCue();
  p.top = p.last - 21;
  p.bottom = p.last;
  if (p.top < 1) {
    p.top = 1;
    p.bottom = 22;
  }
}

void GoToTop(Pager& p) {
  if (p.top == 1) PlayTopCue();
  p.top = 1;
  p.bottom = 21;
}

void PageUp(Pager& p) {
  if (p.top < 2) PlayTopCue();
  if (p.top >= 21) {
    p.top -= 21;
    p.bottom = p.top + 20;
  } else {
    p.top = 1;
    p.bottom = 21;
  }
}

void LineUp(Pager& p) {
  --p.top;
  --p.bottom;
  if (p.top < 1) {
    PlayTopCue();
    ++p.top;
    ++p.bottom;
  }
}

void Print(Pager& p) { PrintDocument(p.file_name); }

void Leave(Pager& p) { p.leaving = true; }

struct KeyBinding {
  int code;
  void (*action)(Pager&);
};

const KeyBinding kKeyTable[] = {
    {kScanPageDown, PageDown},
    {kScanDown, LineDown},
    {kScanEnd, GoToEnd},
    {kScanHome, GoToTop},
    {kScanPageUp, PageUp},
    {kScanUp, LineUp},
    {'P' + kOrdinaryKeyOffset, Print},
    {kEnter + kOrdinaryKeyOffset, Leave},
    {kEscape + kOrdinaryKeyOffset, Leave},
    {'/' + kOrdinaryKeyOffset, AskAndFindNext},
    {'n' + kOrdinaryKeyOffset, FindNext},
    {'N' + kOrdinaryKeyOffset, FindPrevious},
    // The keys readers bring from other pagers, each doing what the key it stands for does.
    {'Q' + kOrdinaryKeyOffset, Leave},
    {' ' + kOrdinaryKeyOffset, PageDown},
    {'f' + kOrdinaryKeyOffset, PageDown},
    {'b' + kOrdinaryKeyOffset, PageUp},
    {'g' + kOrdinaryKeyOffset, GoToTop},
    {'<' + kOrdinaryKeyOffset, GoToTop},
    {'G' + kOrdinaryKeyOffset, GoToEnd},
    {'>' + kOrdinaryKeyOffset, GoToEnd},
    {'j' + kOrdinaryKeyOffset, LineDown},
    {kCtrlN + kOrdinaryKeyOffset, LineDown},
    {'k' + kOrdinaryKeyOffset, LineUp},
    {kCtrlP + kOrdinaryKeyOffset, LineUp},
};

int ViewerKeyCode(const std::string& key_text) {
  if (key_text.empty()) return kOrdinaryKeyOffset;
  const int last = static_cast<unsigned char>(key_text.back());
  return key_text.size() > 1 ? last : last + kOrdinaryKeyOffset;
}

}  // namespace

int ViewerKeyCode(const std::string& key_text, const std::string& typed) {
  if (typed.size() == 1 && kCaseKept.find(typed[0]) != std::string_view::npos) return typed[0] + kOrdinaryKeyOffset;
  return ViewerKeyCode(key_text);
}

void DrawViewerKeyLine() {
  MoveCursor(25, 1);
  SetColors(0, 7);
  PrintText(" Use Up/Down Arrows, PgUp, PgDn, Home and End keys - P to print, ENTER for Menu ");
  SetColors(7, 1);
}

void ActOnViewerKey(int code, Pager& pager) {
  const auto found = std::find_if(std::begin(kKeyTable), std::end(kKeyTable),
                                  [code](const KeyBinding& binding) { return binding.code == code; });
  if (found != std::end(kKeyTable)) found->action(pager);
}

}  // namespace keldora
