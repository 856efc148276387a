#pragma once
// The egg stands of a minigame scene: the stands on the current map's spots under their egg manager, the hatch
// popup with its chance cells, buttons, reveal and 3D preview, and the first-egg tutorial's guide line.

#include "engine/math/Math.h"

#include <vector>

class ClimbFall;
class EggHatcher;
class EggPurchasableZone;
class EggTutorialObject;
class EggsManager;
class GameObject;
class GuideLine;
class HatchEggPopup;
class HeightMoneyController;
class PetBag;
class SlideDown;
class Transform;

struct EggStandsSettings {
    // Where the current map's stands stand, in stand order.
    std::vector<Vector3> spots;
    // From the scene: the coin wallet and the player, where the guide line starts.
    HeightMoneyController* coins = nullptr;
    Transform* player = nullptr;
    // The state whose end lets the tutorial look at the coins: the fall or the slide (one of them).
    ClimbFall* fall = nullptr;
    SlideDown* slide = nullptr;
    // Off where the map set-up hands the stands each map's eggs; on, the stands take the stored map's at start.
    bool eggsAtStart = true;
};

// What Build made.
struct EggStands {
    static constexpr const char* kManagerName = "Egg Stands";
    static constexpr const char* kPopupName = "Hatch Egg Popup";
    static constexpr const char* kTutorialName = "Egg Tutorial";
    static constexpr const char* kPreviewName = "Hatch Preview";

    static EggStands Build(const EggStandsSettings& settings);
    // Opens the first stand's popup on the reveal of pet petId once the scene runs, delivering nothing: a picture
    // of the reveal that leaves the player's bag as it was.
    static void PreviewReveal(const EggStands& stands, int petId);

    EggsManager* manager = nullptr;
    HatchEggPopup* popup = nullptr;
    EggHatcher* hatcher = nullptr;
    PetBag* bag = nullptr;
    std::vector<EggPurchasableZone*> stands;
    EggTutorialObject* tutorial = nullptr;
    GuideLine* guideLine = nullptr;
};
