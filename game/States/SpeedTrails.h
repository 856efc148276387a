#pragma once
// The climb states' speed trails: one trail object per decade of climb speed, the slowest first.

#include "engine/core/Ref.h"

#include <vector>

class GameObject;

class SpeedTrails {
public:
    // The trail a speed shows: none (-1) below 10 and at 0 or less, the first from 10, the next from 100, and so
    // on, capped at the last of count trails.
    static int IndexFor(float speed, size_t count);
    // Shows the trail for speed in place of the one at current (if they differ) and stores its index there.
    static void Select(const std::vector<Ref<GameObject>>& trails, int& current, float speed);
};
