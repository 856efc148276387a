#pragma once
// Dresses a minigame's player in the saved skin and wing: the avatar's skinned body, the wing holder with its
// model slot (wings on the back, or the slide's floatie), the scene's skin-and-wing setter, and the game state
// service with the minigame's skin and wing catalogues when the scene has none yet.

#include "scenes/prefabs/PlayerRig.h"

class GameObject;
class PlayerDataSetter;
class SkinnedBody;
class WingsContainer;

enum class PlayerWingSlot {
    // A pair of wings on the avatar's back.
    Back,
    // The wing holder the slide player already carries, its floatie as the model.
    Floatie,
    // Skin only: the mode has no climb for wings to raise.
    None,
};

struct PlayerLook {
    static constexpr const char* kSetterName = "Player Data Setter";
    static constexpr const char* kWingsName = "Wings";

    // What a wearer was given: null for what it lacks (an avatar, or a wing slot).
    struct Wearer {
        SkinnedBody* body = nullptr;
        WingsContainer* wings = nullptr;
    };

    static PlayerLook Build(const PlayerRig& rig, PlayerWingSlot slot, GameObject* floatie = nullptr);
    // Gives a character (a bot) the same skinned body and wing slot as the player: the wing holder goes on
    // wearer (or the one there is kept), the skin on its avatar. The scene's setter dresses it afterwards.
    static Wearer Dress(GameObject& wearer, const AvatarParts& avatar, PlayerWingSlot slot,
                        GameObject* floatie = nullptr);

    PlayerDataSetter* setter = nullptr;
    SkinnedBody* body = nullptr;      // null for a rig without an avatar
    WingsContainer* wings = nullptr;  // null for PlayerWingSlot::None
};
