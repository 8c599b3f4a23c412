#include "documents/document_lines.h"

#include <cstddef>

#include "documents/shown_line.h"
#include "files/files.h"
#include "kit/shown_text.h"

namespace keldora {
namespace {

// How much of a line is read at a time; the reading itself stays bounded by ShownLine.
constexpr std::size_t kPartLength = 64 * 1024;

}  // namespace

// A document longer than the table is cut after its first 198 lines and the rest of the
// file is never read. The file is read as it was when it was opened, so one that grows
// meanwhile still ends, and one that reports no size (and may have no end) as far as a screen
// reads one.
DocumentLines::DocumentLines(std::string_view file_name) {
  slots_.reserve(kLineSlots);
  OpenTextFileAsItIs(file_name, kShownFileLength);
  while (!AtEndOfFile() && static_cast<int>(slots_.size()) < kMaxDocumentLines) slots_.push_back(ReadSlot());
  if (!AtEndOfFile() || FactsOfOpenFile().cut) whole_ = false;
  CloseFile();
  slots_.push_back(std::string(79, '\xC4'));
  slots_.push_back(" End of document");
}

// The next line behind its blank, read part by part, as much of it as the page can show.
std::string DocumentLines::ReadSlot() {
  ShownLine line;
  line.Add(" ");
  for (bool ended = false; !ended;) {
    const LinePart part = ReadLinePart(kPartLength);
    line.Add(part.text);
    ended = part.line_ended;
  }
  if (line.Cut()) whole_ = false;
  return std::move(line).TakeKept();
}

std::vector<std::string> DocumentLines::TakeDocumentSlots() && {
  slots_.resize(slots_.size() - 2);
  return std::move(slots_);
}

const std::string& DocumentLines::Slot(int number) const {
  static const std::string kEmpty;
  if (number < 1 || number > Last()) return kEmpty;
  return slots_[static_cast<std::size_t>(number - 1)];
}

}  // namespace keldora
