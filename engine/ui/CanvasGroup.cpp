/*
 * Combines the canvas groups on an object and its ancestors into one alpha and two yes-or-no
 * answers. The three queries share one walk up the transforms and differ only in what they gather;
 * with no group on the way they return 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
// Calls visit on every live, enabled group from the object up, until one ignores its parents.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            visit(*group);
            // The stop takes effect after the whole object is visited, so other groups on it still
            // count.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // Two groups of 0.5 give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts(); });
    return allowed;
}
