#pragma once
// Both, for callers that use both.
#include "app/a.h"
#include "app/b.h"
