/*
 * Ends the call chain from a(): b() returns constant 0.
 */
#include "app/b.h"

#include "app/a.h"

int b() { return 0; }
