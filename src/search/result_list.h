// The results as the screen lists them: one row per hit, a window of rows that follows the
// highlight bar, and the keys that move the bar.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "search/library_index.h"

namespace keldora {

inline constexpr int kFirstResultRow = 9;
inline constexpr int kResultRows = 15;  // rows 9 to 23

struct ResultList {
  std::vector<SearchHit> hits;
  std::size_t top = 0;  // the hit on the first result row
  std::size_t bar = 0;  // the hit under the bar
};

// The hit listed on a screen row, if any: what a row shows and what a pointer on it names.
std::optional<std::size_t> HitOnRow(const ResultList& list, int row);
// Puts the bar on hit `index` (held to the list) and scrolls the rows just enough to show it.
void PutBarOn(ResultList& list, std::size_t index);

// The keys that move the bar from where it stands to hit `index` and open it: what a click on
// that hit's row acts as. Moving within the list never reaches an end, so no cue sounds.
std::string KeysToOpen(const ResultList& list, std::size_t index);

// What a key asks of the results screen once the bar has moved.
enum class ResultsStep { kStay, kOpen, kNewSearch, kLeave };
// Moves the bar as the key says (with the rising and falling cues at the ends, as in the
// viewer) and tells what follows; keys that mean nothing here change nothing. `key` is as
// typed, not upper-cased: "g" goes to the first hit and "G" to the last.
ResultsStep ActOnResultsKey(const std::string& key, ResultList& list);

}  // namespace keldora
