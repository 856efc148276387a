/*
 * Places the children of a truss tower by their index and hands out materials to them in
 * consecutive blocks.
 */
#include "game/World/TrussGraphicModifier.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

void TrussGraphicModifier::SetTrusses() {
    for (int i = 0; i < transform().childCount(); ++i) {
        const float step = static_cast<float>(i);
        transform().GetChild(i)->SetLocalPosition({m_offsetX * step, m_offset * step, 0.0f});
    }
}

std::vector<int> TrussGraphicModifier::MaterialBlocks(int groups, int materials) {
    std::vector<int> blocks;
    if (groups <= 0 || materials <= 0) {
        return blocks;
    }
    // With 10 groups and 3 materials the threshold starts at 3, then becomes 3 * 2 = 6 and 6 * 3 =
    // 18, giving 0 0 0 0 1 1 1 2 2 2. With fewer groups than materials it stays 0, so segment i
    // gets material i.
    int threshold = groups / materials;
    int k = 0;
    for (int i = 0; i < groups; ++i) {
        // The rule never passes the last material; the clamp keeps it so whatever the counts.
        blocks.push_back(std::min(k, materials - 1));
        // Tested after the push, so the segment at the threshold still belongs to the old block.
        if (i >= threshold) {
            ++k;
            threshold *= k + 1;
        }
    }
    return blocks;
}

void TrussGraphicModifier::SetColors() {
    const int groups = transform().childCount();
    const std::vector<int> blocks = MaterialBlocks(groups, static_cast<int>(m_mats.size()));
    for (size_t i = 0; i < blocks.size(); ++i) {
        GameObject& segment = transform().GetChild(static_cast<int>(i))->gameObject();
        for (MeshRenderer* renderer : segment.GetComponentsInChildren<MeshRenderer>(true)) {
            renderer->SetMaterial(m_mats[static_cast<size_t>(blocks[i])]);
        }
    }
}
