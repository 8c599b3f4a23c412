// Sheets drawn as PDF pages: the paper size the system is set to, 80 columns and 66 lines of a
// monospaced font that has every code page 437 glyph, inside margins of at least 10 mm. The
// text is real text, so it can be searched and extracted.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "pdf_helper/sheets.h"

namespace keldora {

struct PaperSize {
  std::string name;
  double width = 612;  // points
  double height = 792;
};

// The system's paper (libpaper: PAPERSIZE, then /etc/papersize); Letter when none is set.
PaperSize SystemPaperSize();

inline constexpr double kMinimumMargin = 10.0 / 25.4 * 72.0;  // 10 mm in points

class PdfDocument {
 public:
  // Writes the PDF to the descriptor, which stays the caller's. The title goes into the
  // document's properties.
  PdfDocument(int descriptor, const std::string& title_utf8, const PaperSize& paper);
  // Keeps the PDF in `memory`, which stays the caller's; one that would pass `most` bytes fails
  // with EFBIG.
  PdfDocument(std::string& memory, std::size_t most, const std::string& title_utf8, const PaperSize& paper);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  void Print(const Sheet& sheet);
  // Writes the document's end. 0, or the error number that stopped it.
  int Finish();
  // 0 while all is well; the errno of the write that failed (EIO for any other trouble).
  int Error() const;

 private:
  struct Drawing;
  void Open(const std::string& title_utf8, const PaperSize& paper);
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace keldora
