/*
 * Pairs each trigger and collision callback with a public switch, on by default, that silences it.
 */
#pragma once
// Authoring aid: logs what touches this object's colliders.

#include "engine/core/Component.h"

class DEV_COLLIDER_PROCESSING : public Component {
public:
    bool logTriggerEnter = true;
    bool logTriggerExit = true;
    bool logCollisionEnter = true;
    bool logCollisionExit = true;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    // Has no switch: a hit is logged whenever other is not null.
    void OnParticleCollision(GameObject* other) override;
    void OnParticleTrigger() override;
};
