#include "app/d.h"
// #include "app/all.h"

int d() { return a(); }
