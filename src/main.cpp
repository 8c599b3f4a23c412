#include "console/terminal_session.h"
#include "app/startup.h"

int main() { return keldora::RunOnTerminal(keldora::RunKeldora); }
