#include "engine/render/SkyArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

float SkyDirectionHeight(const glm::mat4& inverseViewProjection, float x, float y) {
    const glm::vec4 farPoint = inverseViewProjection * glm::vec4(x, y, 1.0f, 1.0f);
    const glm::vec4 nearPoint = inverseViewProjection * glm::vec4(x, y, -1.0f, 1.0f);
    return farPoint.y / farPoint.w - nearPoint.y / nearPoint.w;
}

std::optional<PixelRect> SkyArea(const glm::mat4& inverseViewProjection, int width, int height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    // The height as an affine function a x + b y + c of clip-space x and y, from three screen corners.
    const float low = SkyDirectionHeight(inverseViewProjection, -1.0f, -1.0f);
    const float a = (SkyDirectionHeight(inverseViewProjection, 1.0f, -1.0f) - low) * 0.5f;
    const float b = (SkyDirectionHeight(inverseViewProjection, -1.0f, 1.0f) - low) * 0.5f;
    const float c = low + a + b;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
        return PixelRect{0, 0, width, height};
    }
    // Two pixels' change of slack, so rounding on either side never leaves a sky pixel out: those just
    // past the horizon shade to the horizon colour, as the clear left them.
    const float slack =
        2.0f * (std::abs(a) * 2.0f / static_cast<float>(width) + std::abs(b) * 2.0f / static_cast<float>(height));
    const auto above = [&](const glm::vec2& p) { return a * p.x + b * p.y + c + slack; };
    // The screen's square clipped to the side above the horizon line.
    const std::array<glm::vec2, 4> square = {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)};
    std::vector<glm::vec2> kept;
    for (size_t i = 0; i < square.size(); ++i) {
        const glm::vec2& from = square[i];
        const glm::vec2& to = square[(i + 1) % square.size()];
        const float f = above(from);
        const float t = above(to);
        if (f >= 0.0f) {
            kept.push_back(from);
        }
        if ((f >= 0.0f) != (t >= 0.0f)) {
            kept.push_back(from + (to - from) * (f / (f - t)));
        }
    }
    if (kept.empty()) {
        return std::nullopt;
    }
    glm::vec2 lowest = kept.front();
    glm::vec2 highest = kept.front();
    for (const glm::vec2& p : kept) {
        lowest = glm::min(lowest, p);
        highest = glm::max(highest, p);
    }
    const auto toPixels = [](float clip, int size) { return (clip + 1.0f) * 0.5f * static_cast<float>(size); };
    const int x0 = std::clamp(static_cast<int>(std::floor(toPixels(lowest.x, width))) - 2, 0, width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(toPixels(highest.x, width))) + 2, 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(toPixels(lowest.y, height))) - 2, 0, height);
    const int y1 = std::clamp(static_cast<int>(std::ceil(toPixels(highest.y, height))) + 2, 0, height);
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}
