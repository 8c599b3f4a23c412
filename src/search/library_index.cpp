#include "search/library_index.h"

#include <algorithm>
#include <string_view>

#include "base/stop_signal.h"
#include "documents/document_lines.h"
#include "files/files.h"
#include "kit/quiet_failures.h"

namespace keldora {
namespace {

bool SameName(std::string_view a, std::string_view b) { return FoldCase(a) == FoldCase(b); }

bool SameDocument(const TitledDocument& a, const TitledDocument& b) {
  return std::string_view(a.title) == b.title && std::string_view(a.file_name) == b.file_name;
}

}  // namespace

LibraryIndex::LibraryIndex(const DocumentList& documents) : listed_(documents) {
  for (const TitledDocument& document : documents) {
    const bool seen = std::any_of(documents_.begin(), documents_.end(), [&document](const Entry& entry) {
      return SameName(entry.document.file_name, document.file_name);
    });
    if (!seen) documents_.push_back(Entry{document, std::nullopt, false, true, {}, {}, {}});
  }
}

bool LibraryIndex::Covers(const DocumentList& documents) const {
  return std::equal(listed_.begin(), listed_.end(), documents.begin(), documents.end(), SameDocument);
}

void LibraryIndex::Forget(Entry& entry, std::optional<FileStamp> stamp) {
  entry.stamp = std::move(stamp);
  entry.readable = false;
  entry.whole = true;
  entry.slots.clear();
  entry.folded.clear();
  entry.folded_ends.clear();
}

// The lines are read by the viewer's own reader, so that the search sees what the viewer
// will show, no more. They are taken from it as they are, and folded once.
void LibraryIndex::Refresh(Entry& entry) {
  std::optional<FileStamp> stamp = StampOfFile(entry.document.file_name);
  if (entry.readable && stamp == entry.stamp) return;
  const bool gone = !stamp;
  Forget(entry, std::move(stamp));
  if (gone) return;
  EndIfStopSignalled();
  QuietFailures quiet;
  DocumentLines lines(entry.document.file_name);
  if (quiet.Failed()) return;
  entry.whole = lines.Whole();
  entry.slots = std::move(lines).TakeDocumentSlots();
  entry.folded_ends.reserve(entry.slots.size());
  for (std::string& slot : entry.slots) {
    if (slot.size() > kMatchedLineLength) slot.resize(kMatchedLineLength);
    AppendFolded(slot, entry.folded);
    entry.folded_ends.push_back(entry.folded.size());
  }
  entry.readable = true;
}

bool LibraryIndex::Readable(std::size_t index) {
  const ListingHeld held;
  Entry& entry = documents_[index];
  Refresh(entry);
  return entry.readable;
}

SearchOutcome LibraryIndex::Search(const LineQuery& query) {
  const ListingHeld held;  // the folder is listed once for all the documents
  SearchOutcome outcome;
  for (std::size_t index = 0; index < documents_.size(); ++index) {
    Entry& entry = documents_[index];
    Refresh(entry);
    if (!entry.readable) {
      ++outcome.unread;
      continue;
    }
    if (!entry.whole) ++outcome.partial;
    const std::size_t before = outcome.hits.size();
    const std::string_view folded = entry.folded;
    std::size_t start = 0;
    for (std::size_t line = 0; line < entry.folded_ends.size(); ++line) {
      const std::size_t end = entry.folded_ends[line];
      if (query.MatchesFolded(folded.substr(start, end - start)))
        outcome.hits.push_back({index, static_cast<int>(line) + 1});
      start = end;
    }
    if (outcome.hits.size() > before) ++outcome.documents_with_hits;
  }
  return outcome;
}

std::string_view LibraryIndex::Line(const SearchHit& hit) const {
  const std::vector<std::string>& slots = documents_[hit.document].slots;
  const auto index = static_cast<std::size_t>(hit.line - 1);
  return index < slots.size() ? std::string_view(slots[index]) : std::string_view();
}

}  // namespace keldora
