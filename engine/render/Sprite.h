#pragma once
// A picture by name, with its size in pixels; the drawer looks the name up in its atlas.

#include <string>

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;

    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};
