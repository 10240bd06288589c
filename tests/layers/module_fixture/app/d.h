/*
 * Declares d() and brings in a(), which its body calls.
 */
#pragma once
#include "app/a.h"

int d();
