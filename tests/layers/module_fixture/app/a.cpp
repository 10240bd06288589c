/*
 * Passes on what b() returns; "b.h" resolves beside this source.
 */
#include "app/a.h"

#include "b.h"

int a() { return b(); }
