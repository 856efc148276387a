/*
 * Serves time readings from one State shared by the whole process, which Engine can also reach as
 * a friend. During a fixed step deltaTime and time switch to the physics clock, so a caller need
 * not know which pass it is in.
 */
#include "engine/core/Time.h"

#include <algorithm>

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::deltaTime() { return state().inFixedStep ? kFixedDeltaTime : state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time); }
double Time::timeAsDouble() { return state().inFixedStep ? state().fixedTime : state().time; }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::unscaledTimeAsDouble() { return state().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
int Time::frameCount() { return state().frameCount; }
float Time::timeScale() { return state().timeScale; }
// A negative scale is stored as 0, so setting -2 reads back as 0.
void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
bool Time::inFixedTimeStep() { return state().inFixedStep; }
double Time::realtimeSinceStartup() { return state().realtime; }
int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
