/*
 * Swaps the factor inside an already scaled speed.
 */
#include "game/States/ClimbSpeed.h"

#include "engine/core/Debug.h"

#include <cmath>
#include <fmt/format.h>

namespace ClimbSpeed {

bool Rescale(float& speed, float& factor, float next, const char* owner) {
    // Written as a negation so that NaN is refused too.
    if (!(next > 0.0f) || !std::isfinite(next)) {
        Debug::LogWarning(fmt::format("{}: climb speed factor {} refused", owner, next));
        return false;
    }
    // Dividing by the old factor recovers the unscaled speed: 6 at factor 2, moved to 3, gives 9.
    speed = speed * next / factor;
    factor = next;
    return true;
}

}  // namespace ClimbSpeed
