#pragma once
// Where on screen the sky can rise above the horizon. Below the horizon the sky is one colour, which a
// clear paints for free, so the per-pixel sky needs drawing only over the rows (and columns) found here.

#include <glm/mat4x4.hpp>

#include <optional>

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// inverseViewProjection maps GL clip space back to the world (y up). The rectangle, in window pixels from
// the bottom-left, holds every pixel whose view direction points above the horizon, with a few pixels to
// spare; nothing when no pixel does.
std::optional<PixelRect> SkyArea(const glm::mat4& inverseViewProjection, int width, int height);

// The view direction's height at clip-space x, y, as the sky's vertex stage finds it at a corner (from the
// far plane's point to the near plane's). It is affine across the screen, so interpolating it is exact.
float SkyDirectionHeight(const glm::mat4& inverseViewProjection, float x, float y);
