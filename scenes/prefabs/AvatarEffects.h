#pragma once
// The trails the minigame players wear: a ribbon fading out behind a part, the white streaks from the hands
// and the climb's lightning bolts, one per speed decade.

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <vector>

class GameObject;
class TrailRenderer;
class Transform;
struct AvatarParts;

struct AvatarEffects {
    // The lightning holder (inactive until the climb is fast) and its bolts, each inactive too.
    struct Lightning {
        GameObject* parent = nullptr;
        std::vector<GameObject*> bolts;
    };

    // A trail on `holder`, `width` wide, fading from `color` to clear over `seconds`.
    static TrailRenderer* AddTrail(GameObject& holder, const Color& color, float width, float seconds);
    // White streaks from both hands, off until a fall or slide turns them on.
    static void AddHandTrails(const AvatarParts& avatar);
    // `bolts` lightning trails round the body of `root` (blue, violet, then gold for the higher decades), handed
    // to the climb that switches them through its two slots.
    static Lightning AddLightning(Transform& root, int bolts, Ref<GameObject>& climbParent,
                                  std::vector<Ref<GameObject>>& climbBolts);
};
