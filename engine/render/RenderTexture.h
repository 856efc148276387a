#pragma once
// An off-screen picture a camera draws into, shared by the camera and the images that show it.

#include <string>

struct RenderTexture {
    RenderTexture(int width, int height, std::string name = {})
        : width(width > 0 ? width : 1), height(height > 0 ? height : 1), name(std::move(name)) {}

    // Pixels; never below 1.
    const int width;
    const int height;
    const std::string name;
};
