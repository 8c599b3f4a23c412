// keldora-pdf TITLE: one printout's code page 437 bytes on standard input, its PDF on standard
// output. Started by keldora for each printout to a folder, so that only printing to PDF loads
// the PDF libraries. Exit status 0 when the PDF is complete; 1 when it could not be made and 3
// when the output ran out of room, each with the reason on standard error; 2 for wrong
// arguments.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "pdf_helper/render.h"

int main(int argc, char* argv[]) {
  std::signal(SIGXFSZ, SIG_IGN);  // past a file-size limit the write fails, as out of room
  if (argc != 2) {
    std::fputs("usage: keldora-pdf TITLE <printout >printout.pdf\n", stderr);
    return 2;
  }
  const int error = keldora::RenderPdf(STDIN_FILENO, STDOUT_FILENO, argv[1], keldora::SystemPaperSize());
  if (error == 0) return 0;
  std::fprintf(stderr, "keldora-pdf: %s\n", std::strerror(error));
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? 3 : 1;
}
