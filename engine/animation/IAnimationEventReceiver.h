#pragma once
// Implemented by components that answer the events of clips their object's Animator plays.

#include "engine/animation/AnimationClip.h"

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // True when this receiver has a method of the event's function name (and ran it).
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};
