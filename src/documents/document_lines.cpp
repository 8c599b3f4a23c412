#include "documents/document_lines.h"

#include "files/files.h"
#include "kit/shown_text.h"

namespace keldora {

// A document longer than the table is cut after its first 198 lines and the rest of the
// file is never read; lines and files are cut where a screen cuts them (kit/shown_text.h).
DocumentLines::DocumentLines(std::string_view file_name) {
  slots_.reserve(kLineSlots);
  OpenTextFile(file_name, kShownFileLength);
  while (!AtEndOfFile() && static_cast<int>(slots_.size()) < kMaxDocumentLines)
    slots_.push_back(" " + ReadTextLine(kShownLineLength));
  CloseFile();
  slots_.push_back(std::string(79, '\xC4'));
  slots_.push_back(" End of document");
}

const std::string& DocumentLines::Slot(int number) const {
  static const std::string kEmpty;
  if (number < 1 || number > Last()) return kEmpty;
  return slots_[static_cast<std::size_t>(number - 1)];
}

}  // namespace keldora
