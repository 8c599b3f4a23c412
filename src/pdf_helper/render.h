// One printout made into a PDF: the printer's code page 437 bytes read to their end, laid out on
// sheets and drawn as pages.
#pragma once

#include <string>

#include "pdf_helper/document.h"

namespace keldora {

// Reads the bytes from `input` until its end and writes the PDF to `output`, both descriptors
// staying the caller's; the title goes into the document's properties. Returns 0, or the
// error number of the read or write that failed (EIO for any other trouble), having stopped
// there.
int RenderPdf(int input, int output, const std::string& title_utf8, const PaperSize& paper);

}  // namespace keldora
