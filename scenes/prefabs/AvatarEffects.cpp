/*
 * Adds trail effects to a player's avatar: one on each hand and a set of lightning bolts on the
 * player object. DressClimber is the entry for a whole climber and calls the other methods, which
 * all make their trails through AddTrail. The effects start switched off, and the bolts are also
 * handed to the caller's references so that it can turn them on later.
 */
#include "scenes/prefabs/AvatarEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "scenes/prefabs/PlayerRig.h"
#include "scenes/prefabs/models/AvatarModel.h"
#include "utilities/Look/Look.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
constexpr const char* kLightningColors[] = {"effect.lightning.1", "effect.lightning.2", "effect.lightning.3"};
}  // namespace

// The end colour is the start colour at zero alpha, so the trail fades out without shifting its
// tint. The trail is returned so that a caller can adjust it further.
TrailRenderer* AvatarEffects::AddTrail(GameObject& holder, const Color& color, float width, float seconds) {
    auto* trail = holder.AddComponent<TrailRenderer>();
    trail->time = seconds;
    trail->startWidth = width;
    trail->startColor = color;
    trail->endColor = color.WithAlpha(0.0f);
    return trail;
}

// Both hands are dereferenced unchecked, so the avatar must have them.
void AvatarEffects::AddHandTrails(const AvatarParts& avatar) {
    for (Transform* hand : {avatar.handLeft, avatar.handRight}) {
        AddTrail(hand->gameObject(), Look::ColorOf("effect.fallTrail"), 0.18f, 0.6f)->SetEmitting(false);
    }
}

AvatarEffects::Lightning AvatarEffects::AddLightning(Transform& root, int bolts, Ref<GameObject>& climbParent,
                                                     std::vector<Ref<GameObject>>& climbBolts) {
    Lightning lightning;
    lightning.parent = GameObject::Create("Lightning", &root);
    lightning.parent->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    const int colours = static_cast<int>(std::size(kLightningColors));
    for (int decade = 0; decade < bolts; ++decade) {
        GameObject* bolt =
            GameObject::Create("Lightning " + std::to_string(decade + 1), &lightning.parent->transform());
        // Past the third bolt the last colour repeats, while the width keeps growing: 0.35, 0.5,
        // 0.65, then 0.8 for a fourth.
        AddTrail(*bolt, Look::ColorOf(kLightningColors[std::min(decade, colours - 1)]), 0.35f + 0.15f * decade, 0.4f);
        bolt->SetActive(false);
        lightning.bolts.push_back(bolt);
        // Appends without clearing, so the caller should pass an empty list if its indexes are to
        // match lightning.bolts.
        climbBolts.emplace_back(bolt);
    }
    // The bolts and their parent are both inactive, so a bolt shows only once both are switched
    // on.
    lightning.parent->SetActive(false);
    climbParent = lightning.parent;
    return lightning;
}

AvatarEffects::Climber AvatarEffects::DressClimber(const PlayerRig& rig, int bolts, Ref<GameObject>& climbParent,
                                                   std::vector<Ref<GameObject>>& climbBolts) {
    Climber climber;
    climber.avatar = rig.avatar.root;
    // Without a model an empty Avatar object stands in, so the result still has one. This path
    // returns early and leaves climbParent and climbBolts as they were.
    if (!climber.avatar) {
        climber.avatar = GameObject::Create("Avatar", &rig.object->transform());
        return climber;
    }
    AddHandTrails(rig.avatar);
    climber.lightning = AddLightning(rig.object->transform(), bolts, climbParent, climbBolts);
    return climber;
}
