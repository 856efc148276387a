#pragma once
// One named surface of the game's material set (assets/data/look.json, "materials"): a palette colour and
// how it is lit.

#include "engine/data/LoadTable.h"

#include <string>
#include <vector>

struct LookMaterial {
    static constexpr std::string_view kTableFile = "data/look.json";
    static constexpr std::string_view kArrayField = "materials";
    static const TableFields<LookMaterial>& Fields();
    // Names are unique.
    static void CheckTable(const std::vector<LookMaterial>& all, const JsonEntry& root);

    std::string name;
    // A name from the palette.
    std::string color;
    float alpha = 1.0f;
    bool unlit = false;
    bool rim = false;
    float tileSize = 0.0f;
};
