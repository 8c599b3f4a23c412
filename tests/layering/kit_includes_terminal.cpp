// Must not compile: the kit is below the terminal and cannot see its headers.
#include "terminal/display.h"
