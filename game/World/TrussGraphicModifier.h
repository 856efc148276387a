#pragma once
// Authoring tool on the root of a truss tower: lays its segments out as a staircase and spreads a few materials
// over them in growing blocks. The game never calls it.

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <vector>

class TrussGraphicModifier : public Component {
public:
    float m_offset = 14.654f;
    float m_offsetX = 14.654f;
    std::vector<Material> m_mats;

    // Child i goes to (m_offsetX * i, m_offset * i, 0).
    void SetTrusses();
    // The segments (the object's children, in order) get the materials in blocks that grow along the tower;
    // every mesh renderer of a segment takes its block's material.
    void SetColors();
    // The material index of each of `groups` segments for `materials` materials; empty when either is 0.
    static std::vector<int> MaterialBlocks(int groups, int materials);
};
