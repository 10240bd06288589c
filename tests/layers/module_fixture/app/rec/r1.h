#pragma once
#include "app/rec/r2.h"
struct r1 {};
