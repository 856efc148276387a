#include "scenes/prefabs/SlidePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "game/Addons/FloatieSlideStateAddon.h"
#include "game/Addons/SlideBodyTrailAddon.h"
#include "game/Initializer/SlideStateMachineInitializer.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/Slide/FloatieSwapper.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
constexpr Color kSkinColor{1.0f, 0.80f, 0.62f, 1.0f};
constexpr Color kEyeColor{0.08f, 0.08f, 0.10f, 1.0f};
constexpr Color kFloatieColor{1.0f, 0.42f, 0.62f, 1.0f};
constexpr Color kSparkleColor{1.0f, 0.95f, 0.55f, 1.0f};
constexpr Color kBodyTrailColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color kLightningColors[] = {
    {0.35f, 0.80f, 1.0f, 1.0f}, {0.75f, 0.40f, 1.0f, 1.0f}, {1.0f, 0.82f, 0.20f, 1.0f}};
// The wing catalogue's models; each seats its floatie a little larger than the one before.
constexpr int kWingModels = 8;

GameObject* Part(PrimitiveType type, const char* name, const Color& color, Transform& parent, const Vector3& at,
                 const Vector3& scale) {
    GameObject* part = CreatePrimitive(type, name, color, &parent);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalScale(scale);
    return part;
}

TrailRenderer* AddTrail(GameObject& holder, const Color& color, float width, float seconds) {
    auto* trail = holder.AddComponent<TrailRenderer>();
    trail->time = seconds;
    trail->startWidth = width;
    trail->startColor = color;
    trail->endColor = color.WithAlpha(0.0f);
    return trail;
}

// The rig's capsule is the body; a head and eyes make it read as a little slider.
void DressAvatar(Transform& root) {
    Part(PrimitiveType::Sphere, "Head", kSkinColor, root, {0.0f, 2.25f, 0.0f}, Vector3(0.8f));
    Part(PrimitiveType::Sphere, "Eye L", kEyeColor, root, {-0.15f, 2.35f, 0.35f}, Vector3(0.12f));
    Part(PrimitiveType::Sphere, "Eye R", kEyeColor, root, {0.15f, 2.35f, 0.35f}, Vector3(0.12f));
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* hand = Part(PrimitiveType::Sphere, side < 0.0f ? "Hand L" : "Hand R", kSkinColor, root,
                                {0.62f * side, 0.9f, 0.0f}, Vector3(0.25f));
        AddTrail(*hand, kBodyTrailColor, 0.18f, 0.6f)->SetEmitting(false);
    }
}

// The floatie model: a flat ring, worn upright on the back and laid flat under the slider.
Transform& BuildFloatieModel(Transform& standing) {
    GameObject* floatie = GameObject::Create(SlidePlayer::kFloatieName, &standing);
    Part(PrimitiveType::Cylinder, "Floatie Ring", kFloatieColor, floatie->transform(), Vector3(0.0f),
         {1.3f, 0.12f, 1.3f});
    return floatie->transform();
}

void AddFloatie(SlidePlayer& player, GameObject& object, Transform& avatar) {
    GameObject* standing = GameObject::Create(SlidePlayer::kStandingAnchorName, &avatar);
    standing->transform().SetLocalPosition({0.0f, 1.3f, -0.6f});
    standing->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    GameObject* sitting = GameObject::Create(SlidePlayer::kSittingAnchorName, &avatar);
    sitting->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});

    player.wings = object.AddComponent<WingsContainer>();
    player.floatie = object.AddComponent<FloatieSwapper>();
    player.floatie->m_standingPos = &standing->transform();
    player.floatie->m_sittingPos = &sitting->transform();
    player.floatie->m_floatie = &BuildFloatieModel(standing->transform());
    for (int model = 0; model < kWingModels; ++model) {
        const float grow = 1.0f + 0.08f * static_cast<float>(model);
        player.floatie->m_wingPoses["wings_model_" + std::to_string(model)] =
            FloatieSwapper::Pose{{0.0f, 0.05f, 0.0f}, {0.0f, 0.0f, 0.0f}, {grow, 1.0f, grow}};
    }

    ParticleSystem::Settings sparkles;
    sparkles.startColor = kSparkleColor;
    sparkles.endColor = kSparkleColor.WithAlpha(0.0f);
    sparkles.rateOverTime = 30.0f;
    sparkles.startLifetime = 0.5f;
    GameObject* effect = GameObject::Create(SlidePlayer::kSlideEffectName, &sitting->transform());
    effect->AddComponent<ParticleSystem>(sparkles);
    effect->SetActive(false);

    player.floatiePose = object.AddComponent<FloatieSlideStateAddon>();
    player.floatiePose->m_slideState = player.slide;
    player.floatiePose->m_particle = effect;
}

void AddLightning(SlidePlayer& player, const SlidePlayerSettings& settings, Transform& root) {
    player.lightningParent = GameObject::Create("Lightning", &root);
    player.lightningParent->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    const int colours = static_cast<int>(std::size(kLightningColors));
    for (int decade = 0; decade < settings.lightningTrails; ++decade) {
        GameObject* bolt =
            GameObject::Create("Lightning " + std::to_string(decade + 1), &player.lightningParent->transform());
        AddTrail(*bolt, kLightningColors[std::min(decade, colours - 1)], 0.35f + 0.15f * decade, 0.4f);
        bolt->SetActive(false);
        player.lightningTrails.push_back(bolt);
        player.climb->m_lightningTrails.emplace_back(bolt);
    }
    player.lightningParent->SetActive(false);
    player.climb->m_lightningParent = player.lightningParent;
}
}  // namespace

SlidePlayer SlidePlayer::Build(const SlidePlayerSettings& settings) {
    const World::BuildScope scope;
    PlayerRigSettings rigSettings = settings.rig;
    rigSettings.withDefaultStates = false;
    SlidePlayer player;
    player.rig = PlayerRig::Build(rigSettings);
    GameObject& object = *player.rig.object;

    player.climb = object.AddComponent<SlideClimb>();
    player.climb->m_baseClimbSpeed = settings.baseClimbSpeed;
    player.climb->m_climbSpeed = settings.climbSpeed;
    player.climb->m_maxStamina = settings.maxStamina;
    player.slide = object.AddComponent<SlideDown>();
    if (settings.rig.withStateGraph && settings.slideData && settings.startClimb) {
        player.graph = object.AddComponent<SlideStateMachineInitializer>();
        player.graph->Configure(player.rig.controller, player.rig.normal, player.climb, player.slide,
                                settings.startClimb, settings.slideData);
    }

    // The body trails sit apart from the lightning, so the slide's trail switch never touches the climb's.
    GameObject* avatar = GameObject::Create("Avatar", &object.transform());
    if (settings.rig.drive == PlayerRigDrive::Player) {
        DressAvatar(avatar->transform());
        AddLightning(player, settings, object.transform());
    }
    AddFloatie(player, object, avatar->transform());
    player.bodyTrails = avatar->AddComponent<SlideBodyTrailAddon>();
    player.bodyTrails->Setup();
    // Setup looks below the avatar; the slide state sits on the player's own object.
    player.bodyTrails->m_slideDown = player.slide;
    return player;
}
