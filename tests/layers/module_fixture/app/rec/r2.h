/*
 * Defines r2; whichever header is entered first has its struct defined last.
 */
#pragma once
#include "app/rec/r1.h"
struct r2 {};
