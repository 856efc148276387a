/*
 * Assembles the bots of the climb and slide scenes and the height bar of the race. Both bot
 * builders start from BuildRoot, which makes the object with the pet setter and the spawner, then
 * add the wander areas and one body per bot. Each body gets the AI component of its mode, wired to
 * the animator, pets and area, and is entered both in the returned set and in the spawner's list.
 * The bots of one set share a pet mesh cache. BuildProgressBar is independent of the bots: it lays
 * out the bar on a canvas and hands it a function for making further icons.
 */
#include "scenes/prefabs/Bots.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/AI/AIPetRotation.h"
#include "game/AI/AIPetSetter.h"
#include "game/AI/BotSpawner.h"
#include "game/AI/ClimbAIManager.h"
#include "game/AI/SlideAI.h"
#include "game/AI/VezezIvuDidoAI.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Pet/PetRenderer.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/Slide/FloatieSwapper.h"
#include "game/Slide/SlideData.h"
#include "game/UI/ProgressBar.h"
#include "game/World/SphereVisualizer.h"
#include "scenes/prefabs/AvatarPets.h"
#include "scenes/prefabs/PlayerLook.h"
#include "scenes/prefabs/SceneGameState.h"
#include "scenes/prefabs/UIKit.h"
#include "scenes/prefabs/models/AvatarModel.h"
#include "scenes/prefabs/models/AvatarPose.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PropModels.h"
#include "utilities/Look/Look.h"

#include <string>

namespace {

constexpr int kTints = 4;
// In a picture of the race, how many bots climb near the player.
constexpr size_t kBesideThePlayer = 5;
constexpr Vector3 kPetRests[AIPetSetter::kPetsPerBot] = {{-1.1f, 0.2f, 0.2f}, {1.1f, 0.2f, 0.2f}, {0.0f, 0.2f, -1.2f}};
// Behind the bot while it climbs or slides, clear of the truss it faces.
constexpr Vector3 kPetClimbPoints[AIPetSetter::kPetsPerBot] = {
    {-0.9f, 1.0f, -1.0f}, {0.9f, 1.0f, -1.0f}, {0.0f, 2.3f, -1.1f}};

// A round wander zone: a world position and a radius around it.
struct Area {
    Vector3 centre;
    float radius;
};
// Beside and behind the tower, each reaching its walls, so wandering bots walk into it and climb; the view past
// the player's left stays clear.
constexpr Area kClimbAreas[] = {{{-4.5f, 0.0f, 10.0f}, 3.0f},
                                {{4.5f, 0.0f, 10.0f}, 3.0f},
                                {{0.0f, 0.0f, 13.0f}, 3.0f},
                                {{4.5f, 0.0f, 3.0f}, 3.0f},
                                {{-3.5f, 0.0f, 14.0f}, 3.0f}};
// Ahead of the player, to the side of the slope's foot.
constexpr Area kSlideArea{{-10.0f, 0.0f, -10.0f}, 4.0f};

// What BuildBody hands back so that each mode can wire its own AI component to it. The pointers
// refer to scene objects and do not own them.
struct BotBody {
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    AvatarParts avatar;
    AIPetRotation* pets = nullptr;
};

SphereVisualizer* BuildArea(const std::string& name, Transform& parent, const Area& area) {
    GameObject* object = GameObject::Create(name, &parent);
    // A world position, so the numbers in the area tables hold wherever the parent stands.
    object->transform().SetPosition(area.centre);
    auto* sphere = object->AddComponent<SphereVisualizer>();
    sphere->Radius = area.radius;
    return sphere;
}

// The models hang from a holder that carries AIPetRotation, while the rest and climb anchors hang
// from the bot itself, so moving a model does not move its anchors. Entry i of the three lists is
// one pet with its own two anchors.
AIPetRotation* BuildPets(GameObject& bot, const AvatarPets::MeshCache& meshes) {
    GameObject* holder = GameObject::Create("Bot Pets", &bot.transform());
    auto* pets = holder->AddComponent<AIPetRotation>();
    for (int i = 0; i < AIPetSetter::kPetsPerBot; ++i) {
        GameObject* rest = GameObject::Create("Pet Rest " + std::to_string(i), &bot.transform());
        rest->transform().SetLocalPosition(kPetRests[i]);
        GameObject* climb = GameObject::Create("Pet Climb Point " + std::to_string(i), &bot.transform());
        climb->transform().SetLocalPosition(kPetClimbPoints[i]);
        PetRenderer* model = AvatarPets::BuildModel(holder->transform(), i, meshes);
        // The holder is given no offset of its own, so the rest anchor's local position also puts
        // the model exactly on that anchor.
        model->transform().SetLocalPosition(kPetRests[i]);
        pets->m_ren.emplace_back(model);
        pets->m_idlePos.emplace_back(&rest->transform());
        pets->m_rotPos.emplace_back(&climb->transform());
    }
    return pets;
}

// The avatar in one of a few light tints, until the skin applier dresses it.
BotBody BuildBody(const std::string& name, Transform& parent, int index, const AvatarPets::MeshCache& meshes) {
    // The steps build on each other: the pose needs both the avatar and the animator, and the tint
    // needs the avatar's renderers to exist.
    BotBody body;
    body.object = GameObject::Create(name, &parent);
    body.animator = body.object->AddComponent<Animator>();
    body.avatar = AvatarModel::Build(body.object->transform(), Bots::kAvatarName);
    body.avatar.root->AddComponent<AvatarPose>()->Setup(body.avatar, body.animator);
    // Tints repeat every four bots, so bot 5 wears "bot.tint.1", the same as bot 1.
    const Color tint = Look::ColorOf("bot.tint." + std::to_string(index % kTints));
    // The search starts at the avatar's root and not at the bot's object, which keeps the tint off
    // the pets hanging beside the avatar.
    for (MeshRenderer* renderer : body.avatar.root->GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->SetColor(tint);
    }
    body.object->AddComponent<BlobShadow>();
    body.pets = BuildPets(*body.object, meshes);
    return body;
}

// The part both modes share. The pet setter takes its data from the game state, so that state must
// exist before bots are built, and the spawner is pointed at the setter before the first bot is
// added.
Bots BuildRoot() {
    Bots set;
    set.root = GameObject::Create(Bots::kRootName);
    set.pets = set.root->AddComponent<AIPetSetter>();
    set.pets->m_data = SceneGameState::Get().m_petData;
    set.spawner = set.root->AddComponent<BotSpawner>();
    set.spawner->m_pets = set.pets;
    return set;
}

// Gives a slide bot its floatie with two seats on the avatar: one behind the upper body, turned a
// quarter about x, and one flat near the avatar's origin. The floatie starts on the standing seat.
// The new component goes back to the caller through `swapper`.
void AddFloatie(GameObject& bot, Transform& avatar, FloatieSwapper*& swapper) {
    GameObject* standing = GameObject::Create("Floatie Standing", &avatar);
    standing->transform().SetLocalPosition({0.0f, 1.3f, -0.6f});
    standing->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    GameObject* sitting = GameObject::Create("Floatie Sitting", &avatar);
    sitting->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    // The floatie seats in the pose of the first wing item; slide bots wear no other.
    bot.AddComponent<WingsContainer>();
    swapper = bot.AddComponent<FloatieSwapper>();
    swapper->m_standingPos = &standing->transform();
    swapper->m_sittingPos = &sitting->transform();
    swapper->m_floatie =
        &ModelObject::Create("Bot Floatie", PropModels::Floatie(), "prop", &standing->transform())->transform();
}

}  // namespace

Bots Bots::BuildClimbAndJump(BoxCollider& truss, int count, float climbingFrom) {
    Bots set = BuildRoot();
    set.root->AddComponent<ClimbAIManager>();
    std::vector<SphereVisualizer*> areas;
    for (const Area& area : kClimbAreas) {
        // The list's size before the push is the new area's index, so the names count up from 0.
        areas.push_back(BuildArea("Bot Area " + std::to_string(areas.size()), set.root->transform(), area));
    }
    const AvatarPets::MeshCache meshes = AvatarPets::NewMeshCache();
    for (int i = 0; i < count; ++i) {
        BotBody body = BuildBody("Climb Bot " + std::to_string(i), set.root->transform(), i, meshes);
        // Areas are dealt out in turn: with five areas, bots 3 and 8 share area 3.
        SphereVisualizer* area = areas[static_cast<size_t>(i) % areas.size()];
        body.object->transform().SetPosition(area->centre());
        auto* trigger = body.object->AddComponent<SphereCollider>();
        // Clear of the ground: only walls, the player and other bots touch it.
        trigger->SetCenter({0.0f, 1.2f, 0.0f});
        // Centred 1.2 up with a radius of 0.7, the sphere ends 0.5 above the bot's origin.
        trigger->SetRadius(0.7f);
        trigger->SetIsTrigger(true);
        // The skinned body and the back wings the scene's skin and wing setter dresses at each placement.
        PlayerLook::Dress(*body.object, body.avatar, PlayerWingSlot::Back);
        auto* bot = body.object->AddComponent<VezezIvuDidoAI>();
        bot->m_anim = body.animator;
        bot->m_aiPets = body.pets;
        bot->m_wanderZone = area;
        bot->m_trussCollider = &truss;
        // Six speeds from 2.0 to 3.25, then round again: bot 7 moves at 2.25 like bot 1. Bots with
        // different speeds do not move in lockstep.
        bot->m_moveSpeed = 2.0f + 0.25f * static_cast<float>(i % 6);
        bot->m_gravity = 20.0f;
        bot->m_turnSpeed = 6.0f;
        set.bots.push_back(bot);
        set.spawner->m_bots.push_back({bot, area});
    }
    if (climbingFrom > 0.0f) {
        // After the spawner's first placement: each bot on a face of the tower, near the given height.
        std::vector<VezezIvuDidoAI*> climbers;
        for (SimpleAIScript* bot : set.bots) {
            // The downcast holds because the loop above put only VezezIvuDidoAI bots into this
            // list. Another kind of bot added to it would break this line.
            climbers.push_back(static_cast<VezezIvuDidoAI*>(bot));
        }
        // A Ref instead of a plain pointer, so the delayed call can see that the collider has gone
        // and drop out.
        const Ref<BoxCollider> climbed(&truss);
        set.spawner->Invoke(
            [climbers, climbingFrom, truss = climbed] {
                if (!truss) {
                    return;
                }
                const Vector3 centre = truss->bounds().center();
                for (size_t i = 0; i < climbers.size(); ++i) {
                    // The first few beside the player on the near face; the rest spread up the tower, for the bar.
                    const bool beside = i < kBesideThePlayer;
                    // Even bots go to the left of the tower's centre and odd ones to the right.
                    const float side = (i % 2 == 0) ? -1.0f : 1.0f;
                    // With climbingFrom at 30, bots 0 to 4 start at 24, 27, 30, 33 and 36, while
                    // bots 5 to 9 start at 120, 240, 360, 480 and 600. The unsigned subtraction is
                    // reached only when i is at least kBesideThePlayer, so it cannot wrap round.
                    const float height = beside ? climbingFrom - 6.0f + 3.0f * static_cast<float>(i)
                                                : climbingFrom * 4.0f * static_cast<float>(i - kBesideThePlayer + 1);
                    // The whole-number division i / 2 gives each left and right pair the same
                    // distance: bots 0 and 1 stand 1.0 from the centre, bots 2 and 3 stand 1.25
                    // from it. The z places them one unit in front of the tower's lowest-z face.
                    const Vector3 near(centre.x + side * (1.0f + 0.25f * static_cast<float>(i / 2)), height,
                                       truss->bounds().min().z - 1.0f);
                    // The move comes first, so that the climb begins at the new place and not in
                    // the wander area.
                    climbers[i]->Teleport(near);
                    climbers[i]->StartClimb();
                }
            },
            0.0f);
    }
    return set;
}

// The same course as the climb builder, with a floatie in place of the trigger and the worn skin,
// and a single area for all the bots. The bots are given the address of `data` and not a copy, so
// they read the slide that the scene itself uses.
Bots Bots::BuildSlide(SlideData& data, int count) {
    Bots set = BuildRoot();
    SphereVisualizer* area = BuildArea("Bot Area", set.root->transform(), kSlideArea);
    const AvatarPets::MeshCache meshes = AvatarPets::NewMeshCache();
    for (int i = 0; i < count; ++i) {
        BotBody body = BuildBody("Slide Bot " + std::to_string(i), set.root->transform(), i, meshes);
        FloatieSwapper* swapper = nullptr;
        AddFloatie(*body.object, body.avatar.root->transform(), swapper);
        auto* bot = body.object->AddComponent<SlideAI>();
        bot->m_anim = body.animator;
        bot->m_aiPets = body.pets;
        bot->m_slideData = &data;
        bot->m_swapper = swapper;
        // Four speeds, 4.0, 4.5, 5.0 and 5.5, repeating from bot 4 on.
        bot->m_moveSpeed = 4.0f + 0.5f * static_cast<float>(i % 4);
        bot->m_gravity = 12.0f;
        bot->m_turnSpeed = 6.0f;
        set.bots.push_back(bot);
        set.spawner->m_bots.push_back({bot, area});
    }
    return set;
}

namespace {

// Beside the left column of side buttons, ending above the egg stands' price tags at the foot of a scene.
constexpr Vector2 kBarCentre{157.0f, 810.0f};
constexpr float kBarHeight = 440.0f;
// Icons stand kIconX from the left edge, so an area twice that wide has them on its centre line.
constexpr float kIconAreaWidth = 2.0f * ProgressBar::kIconX;

// A round icon whose first child is the picture the skin applier fills.
GameObject* RaceIcon(const std::string& name, Transform& parent, float size, const char* ring) {
    GameObject* icon = UIKit::Node(name, parent, Vector2(0.0f), Vector2(ProgressBar::kIconX, 0.0f), Vector2(size));
    UIKit::Paint(*icon, Look::ColorOf(ring));
    // The face covers 62 percent of the icon, so the paint behind it shows as a ring: a 54 wide
    // icon has a face of about 33.5. It must stay the first child, because that is where the
    // picture is looked for.
    GameObject* face = UIKit::Node("Face", icon->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(size * 0.62f));
    UIKit::Paint(*face, Look::ColorOf("avatar.skin"));
    return icon;
}

}  // namespace

// Everything on the bar shares the line kIconX from the holder's left edge. The icons are anchored
// to the holder's foot, so an icon's height on the bar is simply its y position, from 0 to
// kBarHeight.
ProgressBar* Bots::BuildProgressBar(Transform& canvas, float topHeight) {
    GameObject* holder = UIKit::Node(kProgressBarName, canvas, Vector2(0.0f), kBarCentre, {kIconAreaWidth, kBarHeight});
    // The track is 24 longer than the holder, 12 at each end, so an icon at the top or the foot
    // still has track behind it.
    GameObject* track = UIKit::Node("Track", holder->transform(), Vector2(0.0f, 0.5f),
                                    Vector2(ProgressBar::kIconX, 0.0f), {16.0f, kBarHeight + 24.0f});
    UIKit::Paint(*track, Look::ColorOf("ui.bar"));
    GameObject* top = UIKit::Node("Top", holder->transform(), Vector2(0.0f, 1.0f), Vector2(ProgressBar::kIconX, 0.0f),
                                  Vector2(30.0f, 10.0f));
    UIKit::Paint(*top, Look::ColorOf("gold"));

    GameObject* player = RaceIcon(kPlayerIconName, holder->transform(), 54.0f, "ui.accent");
    // A child of the player's icon, so the height text travels with the icon along the bar.
    Text* label = UIKit::LabelNode(kHeightLabelName, player->transform(), Vector2(1.0f, 0.5f), Vector2(62.0f, 0.0f),
                                   {120.0f, 44.0f}, "0m", 30.0f, Look::ColorOf("ui.text"), TextAnchor::MiddleLeft);
    label->SetShadow(Look::ColorOf("ui.textShadow"));

    auto* bar = holder->AddComponent<ProgressBar>();
    bar->m_playerIcon = player->GetComponent<Image>();
    bar->m_playerHeight = label;
    // The cast is to a reference, so it throws std::bad_cast if the holder has no RectTransform,
    // where a pointer cast would give null.
    bar->m_iconParent = &dynamic_cast<RectTransform&>(holder->transform());
    bar->m_trussHeight = topHeight;
    // Bot icons come from the same builder as the player's and differ only in name, size and ring
    // colour. The function captures nothing, so it does not depend on this call's locals.
    bar->m_iconTemplate = [](Transform* parent) { return RaceIcon("Bot Progress Icon", *parent, 38.0f, "ui.rival"); };
    return bar;
}
