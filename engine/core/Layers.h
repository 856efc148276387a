#pragma once
// Named object layers (0-31) and the bit masks that select them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask FromLayer(int layer) { return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u); }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Names a user layer (8-31); built-in names stay as they are.
    static bool SetLayerName(int layer, std::string name);
};

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
}  // namespace Layers
