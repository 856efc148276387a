#pragma once
// A climb state that can climb on its own, tire, and be given a spell of unlimited stamina.

#include "engine/core/Event.h"

class IAutoClimb {
public:
    virtual ~IAutoClimb() = default;

    // On: an idle stick climbs as if pushed fully forward.
    virtual void SetAuto(bool state) = 0;
    // Raised when the stamina of a climb runs out.
    virtual Event<>& OnTired() = 0;
    virtual void SetUnlimitedStamina() = 0;
};
