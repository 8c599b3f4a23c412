// The viewer's line table: the document's lines, each behind one blank, then a rule and
// " End of document".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keldora {

inline constexpr int kLineSlots = 200;
inline constexpr int kMaxDocumentLines = kLineSlots - 2;

class DocumentLines {
 public:
  // Reads the file, up to its end or its 198th line, and closes it again. Of a line longer
  // than the page can show only the rows it shows are kept (documents/shown_line.h).
  explicit DocumentLines(std::string_view file_name);

  // Slot 1 up; slots beyond the last are empty.
  const std::string& Slot(int number) const;
  // The number of the " End of document" slot.
  int Last() const { return static_cast<int>(slots_.size()); }
  // False when the table holds less than the document: lines after the 198th, or the
  // beginning of a line that wraps over more rows than the page has.
  bool Whole() const { return whole_; }
  // The document's own slots, 1 to Last() - 2, taken out of the table without a copy.
  std::vector<std::string> TakeDocumentSlots() &&;

 private:
  std::string ReadSlot();

  std::vector<std::string> slots_;
  bool whole_ = true;
};

}  // namespace keldora
