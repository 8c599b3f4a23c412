// Any printout the PDF helper is given: its first byte says how many of the next make the
// title, the rest is the printout. It is drawn whole or refused with an error number, never a
// crash.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pdf_helper/document.h"
#include "pdf_helper/render.h"

using namespace keldora;

namespace {

int g_output = -1;
PaperSize g_paper;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (g_output < 0) std::abort();
  ::setenv("PAPERSIZE", "a4", 1);
  g_paper = SystemPaperSize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t title_length = size > 0 ? std::min<std::size_t>(data[0], size - 1) : 0;
  const std::string title(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), title_length);
  const std::size_t skipped = size > 0 ? 1 + title_length : 0;
  const int input = ::memfd_create("printout", MFD_CLOEXEC);
  if (input < 0) std::abort();
  if (size > skipped && ::write(input, data + skipped, size - skipped) != static_cast<ssize_t>(size - skipped))
    std::abort();
  ::lseek(input, 0, SEEK_SET);
  const int error = RenderPdf(input, g_output, title, g_paper);
  ::close(input);
  if (error != 0 && error != EIO) std::abort();
  return 0;
}
