#pragma once
// Authoring aid: logs particle trigger events on this object.

#include "engine/core/Component.h"

class DEV_PARTICLE_PROCESSING : public Component {
public:
    void OnParticleTrigger() override;
};
