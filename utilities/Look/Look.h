#pragma once
// The game's palette and material set, read once from assets/data/look.json: every scene builder and model
// takes its colours here by name, so a colour is chosen in one place.

#include "engine/math/Color.h"
#include "engine/render/Material.h"

#include <string_view>

class Look {
public:
    // What a name missing from the table (or an unreadable table) shows: loud enough to be seen and fixed.
    static constexpr Color kMissing{1.0f, 0.0f, 1.0f, 1.0f};

    // A palette colour; an unknown name logs an error once and reads kMissing.
    static Color ColorOf(std::string_view name);
    // A material of the set; an unknown name logs an error once and reads a lit kMissing surface.
    static Material MaterialOf(std::string_view name);
    // Whether the table was read without faults (a broken one is logged and leaves the set empty).
    static bool Loaded();

    // Forgets the table (tests, and the end of a run), so the next use reads it again.
    static void Reset();
};
