#include "search/library_search.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/keyboard.h"
#include "console/mouse_targets.h"
#include "console/screen.h"
#include "files/files.h"
#include "kit/help.h"
#include "kit/screen_kit.h"
#include "kit/text_field.h"
#include "search/library_index.h"
#include "search/result_list.h"
#include "search/search_screen.h"

namespace keldora {
namespace {

// Kept from one search to the next, and from one visit to the next, so that only the first
// search reads the documents.
std::optional<LibraryIndex> g_index;

}  // namespace

void ResetLibrarySearch() { g_index.reset(); }

namespace {

LibraryIndex& IndexFor(const DocumentList& documents) {
  if (!g_index || !g_index->Covers(documents)) g_index.emplace(documents);
  return *g_index;
}

struct SearchState {
  std::string date;  // the left cell of the frame, as the menu showed it
  std::string words;
  std::string count_line;
  ResultList list;
};

// The time in the frame's right cell, as the frame draws it.
constexpr int kClockRow = 2;
constexpr int kClockColumn = 70;

// False when the user leaves instead.
bool AskForWords(SearchState& state) {
  DrawSearchScreen(state.date, state.words, state.count_line);
  const TickingClock clock(kClockRow, kClockColumn);
  const HelpScope help(HelpKind::kSearchWords);
  const std::optional<std::string> typed = EditTextField(kWordsField, state.words);
  if (!typed || LineQuery(*typed).Empty()) return false;
  state.words = *typed;
  return true;
}

// False, with the falling cue, when nothing was found.
bool RunSearch(LibraryIndex& index, SearchState& state) {
  const SearchOutcome outcome = index.Search(LineQuery(state.words));
  state.count_line = CountLineText(outcome);
  state.list = ResultList{outcome.hits};
  if (!outcome.hits.empty()) return true;
  PlayEndCue();
  return false;
}

// A document that went since the search, or is no longer a file that can be read (a folder
// or a FIFO in its place), is searched again rather than opened, so that it is counted
// instead of reaching the error trap.
bool OpenHit(LibraryIndex& index, SearchState& state) {
  const SearchHit hit = state.list.hits[state.list.bar];
  const TitledDocument& document = index.Document(hit.document);
  if (!index.Readable(hit.document)) {
    const std::size_t bar = state.list.bar;
    if (!RunSearch(index, state)) return false;
    PutBarOn(state.list, bar);
    return true;
  }
  ScreenTitle = document.title;
  ShowDocument(document.file_name, ViewerStart{hit.line, state.words});
  return true;
}

enum class AfterResults { kLeave, kNewWords, kSameWords };

AfterResults BrowseResults(LibraryIndex& index, SearchState& state) {
  // A notch of the wheel moves the bar three rows, as in the viewer.
  const MouseScope wheel({}, WheelAsKeys(ExtendedKey(kScanUp), ExtendedKey(kScanDown), 3));
  for (;;) {
    DrawSearchScreen(state.date, state.words, state.count_line);
    DrawResults(index, LineQuery(state.words), state.list);
    std::string typed;
    {
      const TickingClock clock(kClockRow, kClockColumn);
      const HelpScope help(HelpKind::kSearchResults);
      typed = ReadMenuKey();
    }
    // Letters as typed, so that "g" and "G" differ; extended keys as the viewer reads them.
    switch (ActOnResultsKey(typed.size() == 1 ? typed : MenuChoice, state.list)) {
      case ResultsStep::kStay: break;
      case ResultsStep::kOpen:
        if (!OpenHit(index, state)) return AfterResults::kSameWords;
        break;
      case ResultsStep::kNewSearch: return AfterResults::kNewWords;
      case ResultsStep::kLeave: return AfterResults::kLeave;
    }
  }
}

}  // namespace

void ShowLibrarySearch(const DocumentList& documents) {
  LibraryIndex& index = IndexFor(documents);
  SearchState state{ScreenTitle, "", "", {}};
  while (AskForWords(state)) {
    if (!RunSearch(index, state)) continue;
    const AfterResults after = BrowseResults(index, state);
    if (after == AfterResults::kLeave) break;
    if (after == AfterResults::kNewWords) {
      state.words.clear();
      state.count_line.clear();
    }
  }
  ScreenTitle = state.date;
  SetColors(7, 1);
  ClearScreen();
}

}  // namespace keldora
