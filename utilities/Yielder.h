#pragma once
// One shared wait object per duration, so routines that wait across frames allocate nothing per wait.

#include "engine/core/Routine.h"

#include <map>

class Yielder {
public:
    // The shared wait of time seconds of scaled game time, made on the first request of that exact
    // duration. NaN counts as 0.
    static const ::WaitForSeconds& Get(float time);
    // A wait of its own, for the rare caller that must not share one.
    static ::WaitForSeconds WaitForSeconds(float time) { return ::WaitForSeconds(time); }

private:
    static std::map<float, ::WaitForSeconds>& timeInterval();
};
