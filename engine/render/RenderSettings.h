#pragma once
// The look of the world: sky colour, ambient light and distance fog.

#include "engine/core/EngineService.h"
#include "engine/math/Color.h"

class RenderSettings final : public EngineService {
public:
    // The running engine's settings (made with the defaults on first use).
    static RenderSettings& Get();
    // Null when nothing made it in the running engine (or there is none).
    static RenderSettings* Find();

    Color skyColor{0.53f, 0.75f, 0.95f, 1.0f};
    Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
    // Linear fog between the two distances from the camera; the defaults keep a 2170-unit tower readable.
    bool fog = true;
    Color fogColor{0.62f, 0.78f, 0.93f, 1.0f};
    float fogStartDistance = 250.0f;
    float fogEndDistance = 2600.0f;

    // 0 before the fog starts, 1 at and past its end.
    float FogAmount(float distance) const;
};
