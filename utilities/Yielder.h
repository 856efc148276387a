#pragma once
// One shared wait object per duration, so routines that wait across frames allocate nothing per wait.

#include "engine/core/Routine.h"

#include <map>

class Yielder {
public:
    // The shared wait of time seconds of scaled game time, made on the first request of that exact
    // duration. NaN counts as 0.
    static const WaitForSeconds& Get(float time);

private:
    static std::map<float, WaitForSeconds>& timeInterval();
};
