#pragma once
// One named colour of the game's palette (assets/data/look.json, "colors").

#include "engine/data/LoadTable.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

struct LookColor {
    static constexpr std::string_view kTableFile = "data/look.json";
    static constexpr std::string_view kArrayField = "colors";
    static const TableFields<LookColor>& Fields();
    // Names are unique.
    static void CheckTable(const std::vector<LookColor>& all, const JsonEntry& root);

    std::string name;
    Color color;
};
