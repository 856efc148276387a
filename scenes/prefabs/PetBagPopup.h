#pragma once
// The pet bag of a minigame scene: its popup under the in-game canvas, the side button that opens it, and the
// pets on the player that follow what the bag equips.

#include "scenes/prefabs/AvatarPets.h"

class ButtonEffectLogic;
class GameObject;
class ICharacterMotor;
class InventoryListDisplayPopup;
class HeightMoneyController;
class PetBag;

struct PetBagPopup {
    static constexpr const char* kPopupName = "Pet Bag";
    static constexpr const char* kOpenButtonName = "Pets Button";
    static constexpr const char* kContentName = "Pet Slots";

    InventoryListDisplayPopup* popup = nullptr;
    PetBag* bag = nullptr;
    ButtonEffectLogic* openButton = nullptr;
    AvatarPets pets;

    // On the player's object, reading its motor; equipped pets raise `coins`' multiplier. Uses the scene's game
    // state (made here if the scene has none) and adds the canvas's list-popup manager if no one did.
    static PetBagPopup Build(GameObject& player, ICharacterMotor* motor, HeightMoneyController* coins);

    // For pictures: once the bag is loaded, puts a few pets of every rarity in it (not stored), equips the best
    // three and, with `open`, opens the bag on the strongest.
    void FillWithSamplePets(bool open) const;
};
