#pragma once
// The world zones of a minigame map: a skin zone, a wing zone and a pet zone on pads with tier rings and the
// item above, their managers, and the three unlock popups on the in-game canvas. The map set-up lays the zones
// out.

class MoneyController;
class PetPurchasableManager;
class SkinPurchasableManager;
class UnlockPetPopup;
class UnlockSkinPopup;
class UnlockWingPopup;
class VezezIvuDido_DataController;
class WingPurchasableManager;

struct WorldZonesSettings {
    MoneyController* coins = nullptr;
    MoneyController* gems = nullptr;
};

struct WorldZones {
    static constexpr const char* kSkinZoneName = "Skin Zone";
    static constexpr const char* kWingZoneName = "Wing Zone";
    static constexpr const char* kPetZoneName = "Pet Zone";
    static constexpr float kTriggerSize = 2.6f;
    // The models are made at the player's scale; zones stand out a little bigger.
    static constexpr float kZoneScale = 1.5f;

    // Uses the scene's game-state service, giving it the catalogues it lacks (or makes one).
    static WorldZones Build(const WorldZonesSettings& settings);

    // For pictures: the scene opens with the skin zone's popup up, as if the player had walked in.
    static void OpenSkinPopupAtStart();

    VezezIvuDido_DataController* state = nullptr;
    SkinPurchasableManager* skins = nullptr;
    WingPurchasableManager* wings = nullptr;
    PetPurchasableManager* pets = nullptr;
    UnlockSkinPopup* skinPopup = nullptr;
    UnlockWingPopup* wingPopup = nullptr;
    UnlockPetPopup* petPopup = nullptr;
};
