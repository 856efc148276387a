/*
 * Keeps a clip's events sorted by time and poses objects through its sampler.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

void AnimationClip::AddEvent(float time, std::string functionName) {
    // Inserting after equal times keeps events that share a time in the order they were added.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                                     [](float t, const AnimationEvent& event) { return t < event.time; });
    m_events.insert(at, AnimationEvent{time, std::move(functionName)});
}

void AnimationClip::SampleAnimation(GameObject& object, float time) const {
    if (m_sampler) {
        m_sampler(object, std::clamp(time, 0.0f, m_length));
    }
}
