#pragma once

#include "documents/document_viewer.h"

namespace keldora {

// Main-menu "/": asks for words, lists every line of the documents that holds them all,
// and opens the one under the bar in the viewer at that line. ESC, or ENTER with no
// words, returns; the caller draws its own screen again.
void ShowLibrarySearch(const DocumentList& documents);

// Forgets what earlier searches read, so a new run of the program reads the documents afresh.
void ResetLibrarySearch();

}  // namespace keldora
