#include "engine/core/Clock.h"
#include "scenes/Shop.h"
