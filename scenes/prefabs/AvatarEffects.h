#pragma once
// The effects the minigame players wear: a ribbon fading out behind a part, the white streaks from the hands,
// the climb's lightning bolts, one per speed decade, and the ground crack of a paying landing.

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <string_view>
#include <vector>

class GameObject;
class PlayerGroundCrackSetter;
class TrailRenderer;
class Transform;
struct AvatarParts;
struct PlayerRig;

struct AvatarEffects {
    static constexpr std::string_view kCrackName = "Ground Crack";
    static constexpr std::string_view kDustName = "Landing Dust";

    // The lightning holder (inactive until the climb is fast) and its bolts, each inactive too.
    struct Lightning {
        GameObject* parent = nullptr;
        std::vector<GameObject*> bolts;
    };

    // What a climbing player wears, and the object its body trails go on.
    struct Climber {
        // The rig's avatar, or an empty "Avatar" under a rig without one (the scripted drive).
        GameObject* avatar = nullptr;
        // Empty without an avatar.
        Lightning lightning;
    };

    // A trail on `holder`, `width` wide, fading from `color` to clear over `seconds`.
    static TrailRenderer* AddTrail(GameObject& holder, const Color& color, float width, float seconds);
    // White streaks from both hands, off until a fall or slide turns them on.
    static void AddHandTrails(const AvatarParts& avatar);
    // `bolts` lightning trails round the body of `root` (blue, violet, then gold for the higher decades), handed
    // to the climb that switches them through its two slots.
    static Lightning AddLightning(Transform& root, int bolts, Ref<GameObject>& climbParent,
                                  std::vector<Ref<GameObject>>& climbBolts);
    // The ground crack on `player` (whose position is its feet) with its decal and dust in the world, handed to
    // the payout's slot so every paying landing plays it.
    static PlayerGroundCrackSetter* AddGroundCrack(GameObject& player, Ref<PlayerGroundCrackSetter>& payoutCrack);
    // The hand streaks on the rig's avatar and `bolts` lightning trails on its body, handed to the climb; the
    // body trails go apart from the lightning, so a fall's or slide's trail switch never touches the climb's.
    static Climber DressClimber(const PlayerRig& rig, int bolts, Ref<GameObject>& climbParent,
                                std::vector<Ref<GameObject>>& climbBolts);
};
