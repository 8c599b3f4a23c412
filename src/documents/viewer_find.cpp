#include "documents/viewer_find.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "documents/document_lines.h"
#include "documents/viewer_keys.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "kit/text_field.h"

namespace keldora {
namespace {

constexpr int kFullPageSlots = 22;
constexpr std::string_view kFindPrompt = " Find the words: ";
constexpr std::string_view kNotFound = " Not found: ";
// The words are typed on row 25 after the prompt, up to the last column.
constexpr TextField kFindField = {25, static_cast<int>(kFindPrompt.size()) + 1,
                                  80 - static_cast<int>(kFindPrompt.size())};

// The document's own lines, without the two closing slots.
int DocumentLineCount(const Pager& pager) { return pager.last - 2; }

bool Holds(const Pager& pager, const LineQuery& query, int line) {
  return query.Matches(pager.lines->Slot(line));
}

// Finds go on from the line the last find placed, so that one near the end, which shows
// below the top of the last full page, is not found again and again.
int FindStart(const Pager& pager) { return pager.find.found != 0 ? pager.find.found : pager.top; }

struct Found {
  int line;
  bool wrapped;
};

std::optional<Found> SearchForward(const Pager& pager, const LineQuery& query) {
  const int count = DocumentLineCount(pager);
  const int from = FindStart(pager);
  for (int line = from + 1; line <= count; ++line)
    if (Holds(pager, query, line)) return Found{line, false};
  for (int line = 1; line <= std::min(from, count); ++line)
    if (Holds(pager, query, line)) return Found{line, true};
  return std::nullopt;
}

std::optional<Found> SearchBackward(const Pager& pager, const LineQuery& query) {
  const int count = DocumentLineCount(pager);
  const int from = FindStart(pager);
  for (int line = std::min(from - 1, count); line >= 1; --line)
    if (Holds(pager, query, line)) return Found{line, false};
  for (int line = count; line >= std::max(from, 1); --line)
    if (Holds(pager, query, line)) return Found{line, true};
  return std::nullopt;
}

// Puts document line `line` at the top of the page, keeping the page's number of slots;
// near the end the page is the last full page (as End leaves it).
void PlaceLineAtTop(Pager& pager, int line) {
  const int span = pager.bottom - pager.top;
  pager.top = line;
  pager.bottom = line + span;
  if (pager.bottom > pager.last) {
    pager.top = pager.last - (kFullPageSlots - 1);
    pager.bottom = pager.last;
  }
  if (pager.top < 1) {
    pager.top = 1;
    pager.bottom = kFullPageSlots;
  }
}

// Nothing found leaves the page, its marks and the words as they were; a find that went
// round the end says so.
void GoTo(Pager& pager, const std::optional<Found>& found) {
  if (!found) {
    PlayEndCue();
    return;
  }
  if (found->wrapped) PlayTopCue();
  ShowFoundLine(pager, found->line);
}

// Where the question stood, in its colours, until the next key.
void SayNotFound(Pager& pager, const std::string& words) {
  std::string line = std::string(kNotFound) + words;
  line.resize(80, ' ');
  MoveCursor(25, 1);
  SetCursorVisible(false);
  SetColors(0, 7);
  WriteCharacters(line);
  SetColors(7, 1);
  pager.find.not_found_shown = true;
}

}  // namespace

void ShowFoundLine(Pager& pager, int line) {
  PlaceLineAtTop(pager, line);
  pager.find.found = line;
  pager.find.page_top = pager.top;
  pager.find.page_bottom = pager.bottom;
}

void AskAndFindNext(Pager& pager) {
  MoveCursor(25, 1);
  SetCursorVisible(false);
  SetColors(0, 7);
  WriteCharacters(kFindPrompt);
  std::optional<std::string> words;
  {
    const HelpScope help(HelpKind::kFindWords);
    words = EditTextField(kFindField, "");
  }
  DrawViewerKeyLine();
  if (!words) return;
  const LineQuery query(*words);
  if (query.Empty()) return;
  const std::optional<Found> found = SearchForward(pager, query);
  if (found) {
    pager.find.query = query;
  } else {
    SayNotFound(pager, *words);
  }
  GoTo(pager, found);
}

void ClearFindMessage(Pager& pager) {
  if (!pager.find.not_found_shown) return;
  pager.find.not_found_shown = false;
  DrawViewerKeyLine();
}

// Before any words were asked for, "n" and "N" mean nothing and stay silent.
void FindNext(Pager& pager) {
  if (!pager.find.query.Empty()) GoTo(pager, SearchForward(pager, pager.find.query));
}
void FindPrevious(Pager& pager) {
  if (!pager.find.query.Empty()) GoTo(pager, SearchBackward(pager, pager.find.query));
}

void ForgetFindIfMoved(Pager& pager) {
  if (pager.top != pager.find.page_top || pager.bottom != pager.find.page_bottom) pager.find.found = 0;
}

bool ShowsFindMarks(const Pager& pager) { return pager.find.found != 0 && !pager.find.query.Empty(); }

}  // namespace keldora
