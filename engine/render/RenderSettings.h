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

    // The sky overhead; the window's sky fades to it from the horizon colour.
    Color skyColor{0.53f, 0.75f, 0.95f, 1.0f};
    Color skyHorizonColor{0.53f, 0.75f, 0.95f, 1.0f};
    // Light from the sky on faces turned up, and from the ground on faces turned down (hemisphere light),
    // so faces away from the sun still differ from each other.
    Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
    Color groundAmbientLight{0.36f, 0.37f, 0.40f, 1.0f};
    // Linear fog between the two distances from the camera; the defaults keep a 2170-unit tower readable.
    bool fog = true;
    Color fogColor{0.62f, 0.78f, 0.93f, 1.0f};
    // On screen, fade into the sky behind each point (SkyAt along the view) instead of fogColor, so tall
    // things melt into the gradient at every height.
    bool fogMatchesSky = false;
    float fogStartDistance = 250.0f;
    float fogEndDistance = 2600.0f;

    // The sky seen at an elevation (-1 straight down .. 1 straight up): the horizon colour up to the
    // horizon, fading to the overhead colour towards the zenith.
    Color SkyAt(float elevation) const;

    // 0 before the fog starts, 1 at and past its end.
    float FogAmount(float distance) const;
};
