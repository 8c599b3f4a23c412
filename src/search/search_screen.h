// The library search screen: the frame with its title, the words prompt on row 5, the
// count on row 7, a rule on row 8, the result rows 9 to 23 and the keys on row 25.
#pragma once

#include <string>

#include "kit/text_field.h"
#include "search/library_index.h"
#include "search/result_list.h"

namespace keldora {

// Where the words are typed.
inline constexpr TextField kWordsField = {5, 19, 60};

// "17 lines in 6 documents", "Nothing found", each followed by how many documents could
// not be read and how many were searched only in part, if any.
std::string CountLineText(const SearchOutcome& outcome);

// The frame under the date the menu showed, the prompt with `words`, the count line and
// the rule; the rows below are left empty and row 25 names the keys of typing.
void DrawSearchScreen(const std::string& date, const std::string& words, const std::string& count_line);
// The results under the rule, the bar on its hit, and row 25 naming the keys that move it.
void DrawResults(const LibraryIndex& index, const LineQuery& query, const ResultList& list);

}  // namespace keldora
