#pragma once
// Diagnostic: logs every contact of its object with something tagged "Kill"; changes nothing.

#include "engine/core/Component.h"

class KuboDeathComponent : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;
};
