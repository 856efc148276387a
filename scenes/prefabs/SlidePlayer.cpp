/*
 * Assembles the sliding character on top of the ordinary player rig. The climb and slide states go
 * onto the rig's object, an optional graph joins them, and the dressed avatar then receives the
 * floatie, its sparkles and the body trails. The order matters: the graph and the floatie's pose
 * addon take state pointers made before them, and the anchors hang from the avatar that the
 * dressing step returns.
 */
#include "scenes/prefabs/SlidePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/Addons/FloatieSlideStateAddon.h"
#include "game/Addons/SlideBodyTrailAddon.h"
#include "game/Initializer/SlideStateMachineInitializer.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/Slide/FloatieSwapper.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"
#include "scenes/prefabs/AvatarEffects.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PropModels.h"
#include "utilities/Look/Look.h"

#include <string>

namespace {
// The wing catalogue's models; each seats its floatie a little larger than the one before.
constexpr int kWingModels = 8;

// Needs player.slide to be set already, because the pose addon takes that pointer at the end. The
// components go on `object`, while the anchors hang below `avatar` and follow it.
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
    // Worn upright on the back, laid flat under the slider.
    player.floatie->m_floatie =
        &ModelObject::Create(SlidePlayer::kFloatieName, PropModels::Floatie(), "prop", &standing->transform())
             ->transform();
    for (int model = 0; model < kWingModels; ++model) {
        // Width and depth grow by 0.08 per model and the height stays at 1: model 0 gets 1.0,
        // model 3 gets 1.24 and model 7 gets 1.56.
        const float grow = 1.0f + 0.08f * static_cast<float>(model);
        player.floatie->m_wingPoses["wings_model_" + std::to_string(model)] =
            FloatieSwapper::Pose{{0.0f, 0.05f, 0.0f}, {0.0f, 0.0f, 0.0f}, {grow, 1.0f, grow}};
    }

    ParticleSystem::Settings sparkles;
    sparkles.startColor = Look::ColorOf("effect.sparkle");
    sparkles.endColor = sparkles.startColor.WithAlpha(0.0f);
    sparkles.rateOverTime = 30.0f;
    sparkles.startLifetime = 0.5f;
    GameObject* effect = GameObject::Create(SlidePlayer::kSlideEffectName, &sitting->transform());
    effect->AddComponent<ParticleSystem>(sparkles);
    // Hidden until something activates it; the pose addon below is handed this object together
    // with the slide state.
    effect->SetActive(false);

    player.floatiePose = object.AddComponent<FloatieSlideStateAddon>();
    player.floatiePose->m_slideState = player.slide;
    player.floatiePose->m_particle = effect;
}

}  // namespace

SlidePlayer SlidePlayer::Build(const SlidePlayerSettings& settings) {
    const World::BuildScope scope;
    PlayerRigSettings rigSettings = settings.rig;
    // Overrides the caller's choice, on a copy since the settings are const.
    rigSettings.withDefaultStates = false;
    SlidePlayer player;
    player.rig = PlayerRig::Build(rigSettings);
    GameObject& object = *player.rig.object;

    player.climb = object.AddComponent<SlideClimb>();
    player.climb->m_baseClimbSpeed = settings.baseClimbSpeed;
    player.climb->m_climbSpeed = settings.climbSpeed;
    player.climb->m_maxStamina = settings.maxStamina;
    player.slide = object.AddComponent<SlideDown>();
    // Both markers and the rig's own flag are required. If one is missing, player.graph stays null
    // while climb and slide still exist, so check it before use.
    if (settings.rig.withStateGraph && settings.slideData && settings.startClimb) {
        player.graph = object.AddComponent<SlideStateMachineInitializer>();
        player.graph->Configure(player.rig.controller, player.rig.normal, player.climb, player.slide,
                                settings.startClimb, settings.slideData);
    }

    // Has to follow the climb's creation, as the climb's lightning fields are passed in here.
    const AvatarEffects::Climber climber = AvatarEffects::DressClimber(
        player.rig, settings.lightningTrails, player.climb->m_lightningParent, player.climb->m_lightningTrails);
    player.lightningParent = climber.lightning.parent;
    player.lightningTrails = climber.lightning.bolts;
    GameObject* avatar = climber.avatar;
    AddFloatie(player, object, avatar->transform());
    player.bodyTrails = avatar->AddComponent<SlideBodyTrailAddon>();
    player.bodyTrails->Setup();
    // Setup looks below the avatar; the slide state sits on the player's own object.
    player.bodyTrails->m_slideDown = player.slide;
    return player;
}
