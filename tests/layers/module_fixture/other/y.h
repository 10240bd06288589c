/*
 * Defines empty y; entered first, it gets x defined before it.
 */
#pragma once
#include "other/x.h"
struct y {};
