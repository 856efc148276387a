/*
 * Builds the trails, lightning bolts and landing crack worn by the minigame players, and hands
 * most of them to other components through Ref slots. DressClimber adds hand trails and lightning
 * to a rig that has an avatar. AddGroundCrack makes a decal and a dust emitter in the world and
 * ties both to a component on the player. The crack's mesh, its motion and the dust settings come
 * from the local helpers, with colours looked up by name.
 */
#include "scenes/prefabs/AvatarEffects.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/Effects/PlayerGroundCrackSetter.h"
#include "scenes/prefabs/PlayerRig.h"
#include "scenes/prefabs/models/AvatarModel.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "utilities/Look/Look.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {
// Ordered by decade; AddLightning repeats the last colour for bolts beyond the list.
constexpr const char* kLightningColors[] = {"effect.lightning.1", "effect.lightning.2", "effect.lightning.3"};

constexpr int kCrackPoints = 7;
constexpr int kCrackSlabs = 7;
constexpr float kCrackRadius = 1.3f;
constexpr float kCrackSeconds = 1.2f;
// Shares of the crack's time spent opening and, at the end, closing again.
constexpr float kCrackOpen = 0.15f;
// Of the 1.2 seconds, 0.18 go to opening, 0.66 to holding and 0.36 to closing. The two shares must
// not add up to more than 1, or the size would jump where opening meets closing.
constexpr float kCrackClose = 0.3f;

// A jagged star lying flat, ringed by broken slabs tipped up out of the ground: the minigame cameras stand low, and
// from there a flat mark alone would be a sliver.
std::shared_ptr<const Mesh> CrackMesh() {
    std::vector<Vector2> outline{{0.0f, 0.0f}};
    // Fifteen rim points follow the centre, 360 / 14 or about 25.7 degrees apart; the last comes
    // back to the angle of the first.
    for (int i = 0; i <= kCrackPoints * 2; ++i) {
        // Even points are spikes, odd ones notches at 0.286. For i = 4, 20 % 3 is 2, so the spike
        // reaches the full 1.3; for i = 6 the remainder is 0 and it stops at 0.91.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / (kCrackPoints * 2.0f);
        // Uneven spikes, so the crack does not look stamped.
        const float spike =
            (i % 2 == 0) ? kCrackRadius * (0.7f + 0.3f * static_cast<float>((i * 5) % 3) / 2.0f) : kCrackRadius * 0.22f;
        outline.emplace_back(spike * std::cos(angle), spike * std::sin(angle));
    }
    const Color crack = Look::ColorOf("effect.crack");
    const Color slab = Look::ColorOf("effect.dust");
    MeshKit kit;
    // The outline is drawn in XY; tipped back it lies on the ground with its thickness upwards.
    kit.At(Vector3(0.0f), Quat::Euler(-90.0f, 0.0f, 0.0f)).Extrude(outline, 0.02f, crack);
    for (int i = 0; i < kCrackSlabs; ++i) {
        // The i % 3 term breaks the even spacing: slab 1 stands at 51.4 + 17 = 68.4 degrees, 0.91
        // out, tipped by 45.
        const float heading = 360.0f * static_cast<float>(i) / kCrackSlabs + 17.0f * static_cast<float>(i % 3);
        const float reach = kCrackRadius * (0.55f + 0.15f * static_cast<float>(i % 2));
        // Quat::Euler is given degrees, while sin and cos need radians. Sine on x and cosine on z
        // keep the slab's position in step with its yaw.
        const float radians = heading * std::numbers::pi_v<float> / 180.0f;
        const Vector3 at(reach * std::sin(radians), 0.08f, reach * std::cos(radians));
        // Each slab leans outwards, away from the landing.
        kit.At(at, Quat::Euler(-35.0f - 10.0f * static_cast<float>(i % 2), heading, 0.0f))
            .Box(Vector3(0.0f), {0.42f, 0.07f, 0.3f}, i % 2 == 0 ? slab : crack);
    }
    return kit.Build();
}

// The crack opens fast, stays, then closes to nothing; a restart opens it from nothing again. Closed, it is not
// drawn at all.
TweenAnimation::Motion CrackMotion() {
    return [](GameObject& decal) {
        // Held as Refs because the decal may be destroyed while the tween still runs; a step then
        // returns without touching it.
        const Ref<Transform> place(&decal.transform());
        const Ref<MeshRenderer> drawn = decal.GetComponent<MeshRenderer>();
        return Tween::FromTo<float>(
                   0.0f, 1.0f,
                   [place, drawn](float t) {
                       if (!place) {
                           return;
                       }
                       // The ease is linear, so t is the share of time passed: 0.075 gives 0.075 /
                       // 0.15 = 0.5, and 0.85 gives 0.15 / 0.3 = 0.5 on the way back.
                       float size = 1.0f;
                       if (t < kCrackOpen) {
                           size = t / kCrackOpen;
                       } else if (t > 1.0f - kCrackClose) {
                           size = (1.0f - t) / kCrackClose;
                       }
                       // Height stays at 1, so the slabs keep their full rise while the star
                       // spreads.
                       place->SetLocalScale(Vector3(size, 1.0f, size));
                       if (MeshRenderer* renderer = drawn.get()) {
                           renderer->SetEnabled(size > 0.0f);
                       }
                   },
                   kCrackSeconds)
            .SetEase(Ease::Linear);
    };
}

ParticleSystem::Settings DustSettings() {
    ParticleSystem::Settings dust;
    dust.duration = 0.5f;
    dust.loop = false;
    dust.playOnAwake = false;
    dust.bursts = {{0.0f, 18}};
    dust.startLifetime = 0.7f;
    dust.startSpeed = 3.0f;
    dust.startSize = 0.35f;
    dust.startColor = Look::ColorOf("effect.dust");
    // Copied from startColor, so it has to be set after it; only the alpha changes over a
    // particle's life.
    dust.endColor = dust.startColor.WithAlpha(0.0f);
    dust.gravityModifier = 0.4f;
    dust.shape = ParticleSystem::Shape::Cone;
    dust.coneAngle = 70.0f;
    dust.radius = 0.5f;
    return dust;
}
}  // namespace

// Returns the trail so the caller can adjust it, as AddHandTrails does to stop it emitting.
TrailRenderer* AvatarEffects::AddTrail(GameObject& holder, const Color& color, float width, float seconds) {
    auto* trail = holder.AddComponent<TrailRenderer>();
    trail->time = seconds;
    trail->startWidth = width;
    trail->startColor = color;
    trail->endColor = color.WithAlpha(0.0f);
    return trail;
}

// Both hands are dereferenced without a check, so the avatar must have them.
void AvatarEffects::AddHandTrails(const AvatarParts& avatar) {
    for (Transform* hand : {avatar.handLeft, avatar.handRight}) {
        AddTrail(hand->gameObject(), Look::ColorOf("effect.fallTrail"), 0.18f, 0.6f)->SetEmitting(false);
    }
}

// The climbParent slot is overwritten but climbBolts is appended to, so the list must come in
// empty if its indices are to match the decades.
AvatarEffects::Lightning AvatarEffects::AddLightning(Transform& root, int bolts, Ref<GameObject>& climbParent,
                                                     std::vector<Ref<GameObject>>& climbBolts) {
    Lightning lightning;
    lightning.parent = GameObject::Create("Lightning", &root);
    lightning.parent->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    const int colours = static_cast<int>(std::size(kLightningColors));
    for (int decade = 0; decade < bolts; ++decade) {
        GameObject* bolt =
            GameObject::Create("Lightning " + std::to_string(decade + 1), &lightning.parent->transform());
        // Widths grow by decade: 0.35, 0.5, 0.65. A fourth bolt would be 0.8 wide in the third
        // colour.
        AddTrail(*bolt, Look::ColorOf(kLightningColors[std::min(decade, colours - 1)]), 0.35f + 0.15f * decade, 0.4f);
        bolt->SetActive(false);
        lightning.bolts.push_back(bolt);
        climbBolts.emplace_back(bolt);
    }
    // Holder and bolts are switched separately; a bolt shows only while both are active.
    lightning.parent->SetActive(false);
    climbParent = lightning.parent;
    return lightning;
}

PlayerGroundCrackSetter* AvatarEffects::AddGroundCrack(GameObject& player, Ref<PlayerGroundCrackSetter>& payoutCrack) {
    // The decal and the dust stay where the landing was, so they live in the world, not on the player.
    GameObject* decal = ModelObject::Create(std::string(kCrackName), CrackMesh(), "scenery", nullptr);
    // The same state the motion ends in, so no crack shows before the first landing.
    decal->transform().SetLocalScale(Vector3(0.0f, 1.0f, 0.0f));
    decal->GetComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* dust = GameObject::Create(std::string(kDustName));
    // The cone of the dust opens upwards.
    dust->transform().SetRotation(Quat::Euler(-90.0f, 0.0f, 0.0f));

    auto* crack = player.AddComponent<PlayerGroundCrackSetter>();
    crack->m_crackAnim = decal->AddComponent<TweenAnimation>(CrackMotion(), false);
    crack->m_particle = dust->AddComponent<ParticleSystem>(DustSettings());
    payoutCrack = crack;
    return crack;
}

AvatarEffects::Climber AvatarEffects::DressClimber(const PlayerRig& rig, int bolts, Ref<GameObject>& climbParent,
                                                   std::vector<Ref<GameObject>>& climbBolts) {
    Climber climber;
    climber.avatar = rig.avatar.root;
    // A rig without an avatar leaves both climb slots untouched, yet the caller still gets an
    // object to put body trails on.
    if (!climber.avatar) {
        climber.avatar = GameObject::Create("Avatar", &rig.object->transform());
        return climber;
    }
    AddHandTrails(rig.avatar);
    climber.lightning = AddLightning(rig.object->transform(), bolts, climbParent, climbBolts);
    return climber;
}
