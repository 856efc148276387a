#pragma once
// The sun: a directional light shining along its object's forward axis.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

class Light : public Component {
public:
    Color color = Color::white;
    float intensity = 1.0f;

    // The first enabled light, or null (then the renderer uses a default sun from above).
    static Light* main();

    void OnEnable() override;
    void OnDisable() override;
};
