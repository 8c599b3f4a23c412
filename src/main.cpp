#include <cstddef>

#include "app/command_line.h"
#include "terminal/session.h"
#include "terminal/window_size.h"

int main(int argc, char* argv[]) {
  return keldora::RunCommandLine({argv, static_cast<std::size_t>(argc)}, keldora::RunOnTerminal,
                                 keldora::OutputColumns());
}
