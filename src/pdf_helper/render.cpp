#include "pdf_helper/render.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <string_view>

#include "pdf_helper/sheets.h"

namespace keldora {

int RenderPdf(int input, int output, const std::string& title_utf8, const PaperSize& paper) {
  PdfDocument document(output, title_utf8, paper);
  SheetPrinter sheets([&document](const Sheet& sheet) { document.Print(sheet); });
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = ::read(input, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    sheets.Put(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    if (const int error = document.Error()) return error;
  }
  sheets.Finish();
  return document.Finish();
}

}  // namespace keldora
