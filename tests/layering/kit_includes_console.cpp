// Compiles: the console is below the kit.
#include "console/screen.h"
