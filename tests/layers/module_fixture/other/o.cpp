#include "app/all.h"
