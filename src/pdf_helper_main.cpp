// keldora-pdf [--] TITLE: one printout's code page 437 bytes on standard input, its PDF on
// standard output. Exit status 0 when the PDF is complete; 1 when it could not be made and 3
// when the output ran out of room, each with the reason on standard error; 2 for wrong
// arguments. keldora starts it with --serve at its first printout to a folder and feeds it every
// printout of the session (pdf_helper/serve.h), so that only printing to PDF loads the PDF
// libraries, and only once.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/pdf_helper_frames.h"
#include "pdf_helper/packaged_font.h"
#include "pdf_helper/render.h"
#include "pdf_helper/serve.h"

namespace {

constexpr const char* kUsage = "usage: keldora-pdf [--] TITLE <printout >printout.pdf\n";

// The title, or null after saying what is wrong with the arguments; `help` when they ask for it.
const char* TitleArgument(int argc, char* argv[], bool& help) {
  const bool separated = argc == 3 && std::string_view(argv[1]) == "--";
  if (separated) return argv[2];
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    help = true;
    return nullptr;
  }
  // A title that starts with "-" comes after "--": any other is an option this program has not.
  if (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0') {
    std::fprintf(stderr, "keldora-pdf: unknown option '%s'\n", argv[1]);
  } else if (argc == 2) {
    return argv[1];
  }
  std::fputs(kUsage, stderr);
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::signal(SIGXFSZ, SIG_IGN);  // past a file-size limit the write fails, as out of room
  if (argc == 2 && argv[1] == keldora::pdf_frames::kServeOption) {
    keldora::UseOnlyThePackagedFont();
    const int error = keldora::ServePrintouts(STDIN_FILENO, STDOUT_FILENO);
    if (error == 0) return 0;
    std::fprintf(stderr, "keldora-pdf: %s\n", error == EPROTO ? "a request it cannot read" : std::strerror(error));
    return 1;
  }
  bool help = false;
  const char* title = TitleArgument(argc, argv, help);
  if (help) return std::fputs(kUsage, stdout) < 0 ? 1 : 0;
  if (title == nullptr) return 2;
  keldora::UseOnlyThePackagedFont();
  const int error = keldora::RenderPdf(STDIN_FILENO, STDOUT_FILENO, title, keldora::SystemPaperSize());
  if (error == 0) return 0;
  std::fprintf(stderr, "keldora-pdf: %s\n", std::strerror(error));
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? 3 : 1;
}
