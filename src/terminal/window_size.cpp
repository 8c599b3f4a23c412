#include "terminal/window_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace keldora {

int OutputColumns() {
  winsize size{};
  if (::isatty(STDOUT_FILENO) == 0 || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

}  // namespace keldora
