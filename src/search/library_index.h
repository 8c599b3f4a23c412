// The library's documents as the viewer shows them, kept in memory between searches so
// that a search touches the disk only to see that each file is still there and unchanged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/document_viewer.h"
#include "documents/line_match.h"
#include "files/files.h"

namespace keldora {

// One matching line: the document's place in the library and the line's number from 1.
struct SearchHit {
  std::size_t document;
  int line;
  friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

struct SearchOutcome {
  std::vector<SearchHit> hits;  // in library order, then line order
  int documents_with_hits = 0;
  int unread = 0;  // documents missing or failing to read, left out of the search
  int partial = 0;  // documents the viewer holds only part of (lines past the 198th, or the
                    // beginning of a line longer than its page), searched in that part
};

class LibraryIndex {
 public:
  // Each file once, under the title it first comes with.
  explicit LibraryIndex(const DocumentList& documents);

  // Reads what is new or changed (a file that is gone or cannot be read is counted, never
  // reported as a failure), then finds the lines that hold every word of the query.
  SearchOutcome Search(const LineQuery& query);

  const TitledDocument& Document(std::size_t index) const { return documents_[index].document; }
  // The documents indexed, each file once, and whether the last search could read each.
  std::size_t DocumentCount() const { return documents_.size(); }
  bool Readable(std::size_t index) const { return documents_[index].readable; }
  // The hit's line as the viewer's slot holds it (a blank in front), cut where matching
  // stops looking.
  std::string_view Line(const SearchHit& hit) const;
  // Whether the index was made for this list.
  bool Covers(const DocumentList& documents) const;
  // Reads the document again if it changed; false when it is gone, no longer a regular
  // file, or cannot be read.
  bool Readable(std::size_t index);

 private:
  struct Entry {
    TitledDocument document;
    std::optional<FileStamp> stamp;  // the file as it was when its lines were read
    bool readable = false;
    bool whole = true;  // the viewer holds all of it
    std::vector<std::string> slots;  // the document's lines, each behind a blank
    // The same passed through FoldCase, one after another, and where each ends; the buffer
    // is kept when the document is read again.
    std::string folded;
    std::vector<std::size_t> folded_ends;
  };

  static void Refresh(Entry& entry);
  static void Forget(Entry& entry, std::optional<FileStamp> stamp);

  DocumentList listed_;
  std::vector<Entry> documents_;
};

}  // namespace keldora
