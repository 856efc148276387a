#pragma once
// Peers include each other freely.
#include "utilities/Pool.h"
