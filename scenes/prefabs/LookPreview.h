#pragma once
// A picture aid: puts a given skin and wing on the player at start without touching the saved choice, so a
// picture shows them whatever the machine's save holds.

#include "engine/core/Component.h"

class LookPreview : public Component {
public:
    // Catalogue indices; -1 leaves the saved one.
    int m_wing = -1;
    int m_skin = -1;

    // Runs after the scene's skin-and-wing setter has dressed the player (it is created later).
    void Start() override;
};
