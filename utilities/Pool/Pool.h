#pragma once
// Idle copies of one object template (a prefab builder).

#include "utilities/Pool/PoolCore.h"

class Pool : public PoolCore<GameObject> {};
