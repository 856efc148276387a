#pragma once
// Alpha, interactivity and raycast blocking for an object and everything below it.

#include "engine/core/Component.h"

class CanvasGroup : public Component {
public:
    float alpha() const { return m_alpha; }
    // Clamped to 0..1; a value that is not a number reads 0.
    void SetAlpha(float alpha) { m_alpha = alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f; }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    // Stops the walk up to the groups of the parents.
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    // The product of the alphas, and whether all groups allow interaction and raycasts,
    // from this object up (an inactive or disabled group counts for nothing).
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};
