/*
 * Moves the highlight bar through the hits and keeps the window of rows around it. A key is looked
 * up in one table, whose entry may move the bar and tells what the screen does next. All movement
 * ends in PutBarOn, which keeps the bar inside the list and on one of the rows shown.
 */
#include "search/result_list.h"

#include <algorithm>
#include <iterator>

#include "console/keyboard.h"
#include "kit/screen_kit.h"

namespace keldora {
namespace {

constexpr std::size_t kPage = kResultRows;

// An empty list gives 0, since size() - 1 would wrap to a huge index.
std::size_t LastHit(const ResultList& list) { return list.hits.empty() ? 0 : list.hits.size() - 1; }

// The cue sounds when the bar already stands at that end.
void TowardsStart(ResultList& list, std::size_t by) {
  if (list.bar == 0) PlayTopCue();
  // The step is cut to what is left above, because the indexes are unsigned: a page up from hit 4
  // moves 4, not 15.
  PutBarOn(list, list.bar - std::min(list.bar, by));
}

void TowardsEnd(ResultList& list, std::size_t by) {
  if (list.bar == LastHit(list)) PlayEndCue();
  // With 20 hits and the bar on 18, a page down moves 1, to hit 19.
  PutBarOn(list, list.bar + std::min(LastHit(list) - list.bar, by));
}

void LineUp(ResultList& list) { TowardsStart(list, 1); }
void LineDown(ResultList& list) { TowardsEnd(list, 1); }
void PageUp(ResultList& list) { TowardsStart(list, kPage); }
void PageDown(ResultList& list) { TowardsEnd(list, kPage); }
// The bar's own index is the distance to hit 0; when it is already 0 the cue sounds and nothing
// moves.
void First(ResultList& list) { TowardsStart(list, list.bar); }
// The step may be longer than the way left, which TowardsEnd cuts.
void Last(ResultList& list) { TowardsEnd(list, LastHit(list)); }

struct ResultsKey {
  std::string key;
  // Null for keys that leave the bar where it is.
  void (*move)(ResultList&);
  ResultsStep step;
};

const ResultsKey kResultsKeys[] = {
    {ExtendedKey(kScanUp), LineUp, ResultsStep::kStay},
    {ExtendedKey(kScanDown), LineDown, ResultsStep::kStay},
    {ExtendedKey(kScanPageUp), PageUp, ResultsStep::kStay},
    {ExtendedKey(kScanPageDown), PageDown, ResultsStep::kStay},
    {ExtendedKey(kScanHome), First, ResultsStep::kStay},
    {ExtendedKey(kScanEnd), Last, ResultsStep::kStay},
    {std::string(1, kEnter), nullptr, ResultsStep::kOpen},
    {"/", nullptr, ResultsStep::kNewSearch},
    {std::string(1, kEscape), nullptr, ResultsStep::kLeave},
    // The keys readers bring from other pagers, each doing what the key it stands for does.
    {"k", LineUp, ResultsStep::kStay},
    {"\x10", LineUp, ResultsStep::kStay},  // Ctrl-P
    {"j", LineDown, ResultsStep::kStay},
    {"\x0e", LineDown, ResultsStep::kStay},  // Ctrl-N
    {"b", PageUp, ResultsStep::kStay},
    {" ", PageDown, ResultsStep::kStay},
    {"f", PageDown, ResultsStep::kStay},
    {"g", First, ResultsStep::kStay},
    {"<", First, ResultsStep::kStay},
    {"G", Last, ResultsStep::kStay},
    {">", Last, ResultsStep::kStay},
    {"q", nullptr, ResultsStep::kLeave},
    {"Q", nullptr, ResultsStep::kLeave},
};

}  // namespace

// With hit 20 on the first row, row 12 shows hit 23. Rows outside the results or past the last hit
// give nothing, so a caller may index hits with any value returned.
std::optional<std::size_t> HitOnRow(const ResultList& list, int row) {
  if (row < kFirstResultRow || row >= kFirstResultRow + kResultRows) return std::nullopt;
  const std::size_t index = list.top + static_cast<std::size_t>(row - kFirstResultRow);
  if (index >= list.hits.size()) return std::nullopt;
  return index;
}

void PutBarOn(ResultList& list, std::size_t index) {
  list.bar = std::min(index, LastHit(list));
  if (list.bar < list.top) list.top = list.bar;
  // The bar becomes the last row shown: from top 0, hit 20 gives top 6 and rows for hits 6 to 20.
  if (list.bar >= list.top + kPage) list.top = list.bar - kPage + 1;
}

// The keys count from the bar's present place, so they hold only until it moves: from hit 5 to hit
// 2 they are three Ups and ENTER, and for the hit under the bar ENTER alone.
std::string KeysToOpen(const ResultList& list, std::size_t index) {
  const bool up = index < list.bar;
  const std::string step = ExtendedKey(up ? kScanUp : kScanDown);
  std::string keys;
  for (std::size_t n = up ? list.bar - index : index - list.bar; n > 0; --n) keys += step;
  return keys + kEnter;
}

ResultsStep ActOnResultsKey(const std::string& key, ResultList& list) {
  const auto found = std::find_if(std::begin(kResultsKeys), std::end(kResultsKeys),
                                  [&key](const ResultsKey& entry) { return entry.key == key; });
  if (found == std::end(kResultsKeys)) return ResultsStep::kStay;
  // The move comes before the step is returned, so the caller acts on the bar's new place.
  if (found->move != nullptr) found->move(list);
  return found->step;
}

}  // namespace keldora
