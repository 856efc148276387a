/*
 * Keeps one process-wide table of 32 layer names, where an empty slot means unnamed, and turns
 * names into indices and bit masks.
 */
#include "engine/core/Layers.h"

#include <array>

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        // Searching upwards means the lowest index wins when two layers share a name.
        if (!names[i].empty() && names[i] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add no bit; "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0) {
            bits |= 1u << layer;
        }
    }
    return LayerMask(bits);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    // Slots 3, 6 and 7 are refused too, though they start unnamed.
    if (layer < 8 || layer >= 32) {
        return false;
    }
    Names()[layer] = std::move(name);
    return true;
}
