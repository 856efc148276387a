/*
 * Finds or creates waits in a map whose nodes stay put, keeping returned references valid.
 */
#include "utilities/Yielder.h"

#include <cmath>

const WaitForSeconds& Yielder::Get(float time) {
    // NaN would break the map's key ordering.
    if (std::isnan(time)) {
        time = 0.0f;
    }
    return timeInterval().try_emplace(time, time).first->second;
}

std::map<float, ::WaitForSeconds>& Yielder::timeInterval() {
    static std::map<float, ::WaitForSeconds> waits;
    return waits;
}
