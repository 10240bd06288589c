/*
 * Defines empty x; y.h includes back, so neither needs the other.
 */
#pragma once
#include "other/y.h"
struct x {};
