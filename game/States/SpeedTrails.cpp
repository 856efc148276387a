#include "game/States/SpeedTrails.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

int SpeedTrails::IndexFor(float speed, size_t count) {
    // log10 of 0 or less (or of NaN) has no decade; the cap is applied before the cast so infinity is safe too.
    if (!(speed > 0.0f)) {
        return -1;
    }
    const float decade = std::floor(std::log10(speed));
    const int index = static_cast<int>(std::min(decade, static_cast<float>(count))) - 1;
    // Speeds below 1 have negative decades; they show no trail, like every speed below 10.
    return std::max(index, -1);
}

void SpeedTrails::Select(const std::vector<Ref<GameObject>>& trails, int& current, float speed) {
    const int index = IndexFor(speed, trails.size());
    if (index == current) {
        return;
    }
    const auto setTrail = [&trails](int at, bool on) {
        if (at >= 0 && static_cast<size_t>(at) < trails.size() && trails[static_cast<size_t>(at)]) {
            trails[static_cast<size_t>(at)]->SetActive(on);
        }
    };
    setTrail(current, false);
    setTrail(index, true);
    current = index;
}
