/*
 * Gives characters their skin and wing parts and connects the player's to one PlayerDataSetter.
 * Build makes sure the game state exists, creates the setter, dresses the player through Dress and
 * passes on the resulting body and wings with the models for the chosen slot. Dress can also be
 * called alone for a bot, and then touches no setter.
 */
#include "scenes/prefabs/PlayerLook.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "game/SkinsAndWings/SkinnedBody.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "scenes/prefabs/SceneGameState.h"
#include "scenes/prefabs/models/AvatarSkin.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/WingModels.h"

namespace {
// The holder's model slot: the wings hang between the shoulders, hidden until a wing is worn.
void AddBackWings(WingsContainer& wings, Transform& body) {
    // The model starts without a mesh and is parented to the avatar's body, so it moves with it;
    // the offset is relative to that body.
    GameObject* model = ModelObject::Create(PlayerLook::kWingsName, nullptr, "character", &body, {0.0f, 1.22f, -0.4f});
    wings.m_filter = model->GetComponent<MeshFilter>();
    wings.m_wingsRenderer = model->GetComponent<MeshRenderer>();
    wings.m_wingsRenderer->SetEnabled(false);
}
}  // namespace

PlayerLook::Wearer PlayerLook::Dress(GameObject& wearer, const AvatarParts& avatar, PlayerWingSlot slot,
                                     GameObject* floatie) {
    Wearer dressed;
    // PlayerRig builds an avatar only for the player drive, so a scripted rig ends up here with no
    // root and gets no skinned body.
    if (avatar.root) {
        dressed.body = avatar.root->AddComponent<SkinnedBody>();
        avatar.root->AddComponent<AvatarSkin>()->Setup(avatar, *dressed.body);
    }
    if (slot == PlayerWingSlot::None) {
        return dressed;
    }
    dressed.wings = wearer.GetComponent<WingsContainer>();
    // An existing holder is reused, so dressing an object that already carries one does not give
    // it a second.
    if (!dressed.wings) {
        dressed.wings = wearer.AddComponent<WingsContainer>();
    }
    if (slot == PlayerWingSlot::Floatie && floatie) {
        dressed.wings->m_filter = floatie->GetComponent<MeshFilter>();
        dressed.wings->m_wingsRenderer = floatie->GetComponent<MeshRenderer>();
    } else if (slot == PlayerWingSlot::Back && avatar.body) {
        AddBackWings(*dressed.wings, *avatar.body);
    }
    return dressed;
}

PlayerLook PlayerLook::Build(const PlayerRig& rig, PlayerWingSlot slot, GameObject* floatie) {
    // Held to the end of the function so that the setter wakes only after its mesh, wings and
    // models are assigned.
    const World::BuildScope scope;
    SceneGameState::Get();
    PlayerLook look;
    look.setter = GameObject::Create(kSetterName)->AddComponent<PlayerDataSetter>();
    const Wearer player = Dress(*rig.object, rig.avatar, slot, floatie);
    look.body = player.body;
    look.wings = player.wings;
    look.setter->m_playerMesh = look.body;
    look.setter->m_playerWings = look.wings;
    // Bots of the scene wear the same models as the player.
    if (slot == PlayerWingSlot::Floatie) {
        look.setter->m_wingModels = WingModels::Floaties();
    } else if (slot == PlayerWingSlot::Back) {
        look.setter->m_wingModels = WingModels::BackWings();
    }
    return look;
}
