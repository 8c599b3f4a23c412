// Finding words in the viewer: "/" asks for them on row 25, "n" and "N" look for the next
// and the previous line holding them, and the words stay marked until the page moves.
#pragma once

#include "documents/line_match.h"

namespace keldora {

struct Pager;

struct ViewerFind {
  LineQuery query;   // the words last asked for
  int found = 0;     // the line the last find placed, 0 once the page has moved since
  int page_top = 0;  // the page as the last find left it
  int page_bottom = 0;
  bool not_found_shown = false;  // row 25 says that the last words were not found
};

// Puts document line `line` at the top of the page, keeping the page's number of slots (near
// the end the page is the last full page, as End leaves it), and marks the query's words on
// the page, as a find does.
void ShowFoundLine(Pager& pager, int line);

// Asks for words on row 25 and finds the next line holding them; when none does, row 25 says
// "Not found: " and the words until the next key.
void AskAndFindNext(Pager& pager);
// Once a key has come: the key line again where "Not found" stood.
void ClearFindMessage(Pager& pager);
void FindNext(Pager& pager);
void FindPrevious(Pager& pager);

// After any key: once the page is no longer where the last find put it, the marks go and
// the next find starts from the top line again.
void ForgetFindIfMoved(Pager& pager);
// The query's words are marked on the page while the last find's page stands.
bool ShowsFindMarks(const Pager& pager);

}  // namespace keldora
