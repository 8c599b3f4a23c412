// The subcommands on the library: finding lines and showing a document as text.
#pragma once

#include <string>
#include <vector>

#include "commands/records.h"
#include "documents/document_viewer.h"

namespace keldora {

// What a search writes: every line found, or each document's count of them, or the
// documents alone, in the format asked for.
struct SearchOutput {
  Format format = Format::kText;
  bool count = false;
  bool files = false;
};

// Every line of the documents that holds all the words, as the library search finds them,
// as "FILE:LINE:COLUMN: text" (the column of the first word found, counted in characters
// from 1), or as records of file, title, line, column and text. Status 1, as grep's, when
// no line holds them, and when a document could not be read (each is named on standard
// error).
int RunSearch(const std::vector<std::string>& words, const SearchOutput& output, const DocumentList& documents);

// The document of that title or file name (letter case aside, the file's extension may be
// left off), whole, as UTF-8 text, its control characters as escapes unless `raw`; with
// `list`, every document's file name and title.
int RunShow(const std::string& document, bool list, bool raw, const DocumentList& documents);

}  // namespace keldora
