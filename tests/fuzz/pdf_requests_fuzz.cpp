// Any requests the PDF helper kept for a session is given: whole printouts are answered, the
// rest refused as requests it cannot read, never a crash or a hang.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "pdf_helper/serve.h"

namespace {

int g_output = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (g_output < 0) std::abort();
  ::setenv("PAPERSIZE", "a4", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int input = ::memfd_create("requests", MFD_CLOEXEC);
  if (input < 0) std::abort();
  if (size > 0 && ::write(input, data, size) != static_cast<ssize_t>(size)) std::abort();
  ::lseek(input, 0, SEEK_SET);
  const int error = keldora::ServePrintouts(input, g_output);
  ::close(input);
  if (error != 0 && error != EPROTO) std::abort();
  return 0;
}
