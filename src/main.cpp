#include "app/command_line.h"
#include "console/terminal_session.h"

int main(int argc, char* argv[]) { return keldora::RunCommandLine({argv + 1, argv + argc}, keldora::RunOnTerminal); }
