#pragma once
// The volume at the foot of the slope: a player walking in facing anything but world backward asks for a climb.

#include "engine/core/Component.h"

class StartClimbTrigger : public Component {
public:
    // Facings this far from world forward (0, 0, 1) or further start no climb.
    static constexpr float kMaxAngle = 120.0f;

    void OnTriggerEnter(Collider* other) override;
};
