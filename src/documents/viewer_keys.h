// What each key does to the viewer's page: the key table and its actions.
#pragma once

#include <string>
#include <string_view>

#include "documents/viewer_find.h"

namespace keldora {

class DocumentLines;

// The page shows slots top to bottom of a table whose last slot is `last`.
struct Pager {
  std::string_view file_name;
  int last = 0;
  int top = 1;
  int bottom = 21;
  bool leaving = false;
  const DocumentLines* lines = nullptr;  // what finds look through
  ViewerFind find;
};

// The code the key table is keyed on: an extended key's scan code, or an ordinary key's
// character code plus 300 (so that "P" is not taken for the Down arrow's 80). `typed` is
// the key as it came, before upper-casing: "n", "g" and the other lower-case keys of other
// pagers keep their case, so that "n" finds the next line and "N" the previous one, "g" goes
// to the top and "G" to the end.
int ViewerKeyCode(const std::string& key_text, const std::string& typed);

// Row 25: the keys the viewer takes, in black on white.
void DrawViewerKeyLine();

// Acts on the code by the key table; codes not in it change nothing.
void ActOnViewerKey(int code, Pager& pager);

}  // namespace keldora
