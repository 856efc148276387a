/*
 * Looks up the running engine's settings and works out fog and sky blends from them.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

RenderSettings& RenderSettings::Get() { return Engine::RunningService<RenderSettings>(); }
RenderSettings* RenderSettings::Find() { return Engine::FindRunningService<RenderSettings>(); }

float RenderSettings::FogAmount(float distance) const {
    if (!fog) {
        return 0.0f;
    }
    const float span = fogEndDistance - fogStartDistance;
    // Without a span to divide by, fog becomes a hard step at the end distance.
    if (span <= 0.0f) {
        return distance >= fogEndDistance ? 1.0f : 0.0f;
    }
    // With the defaults, distance 1425 gives 1175 / 2350 = 0.5.
    return std::clamp((distance - fogStartDistance) / span, 0.0f, 1.0f);
}

Color RenderSettings::SkyAt(float elevation) const {
    // Most of the change happens low in the sky, as it does outdoors.
    const float t = std::sqrt(std::clamp(elevation, 0.0f, 1.0f));
    // Elevation 0.25 is already halfway to the overhead colour.
    return Color::Lerp(skyHorizonColor, skyColor, t);
}
