#pragma once
// The pet zones of a minigame scene: places and dresses them for each map and opens the pet unlock popup when
// the player walks into one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class InteractPosHolder;
class PetPurchasableZone;
class Transform;
class UnlockPetPopup;

class PetPurchasableManager : public Component {
public:
    // Every pet zone below the manager, inactive ones included, in hierarchy order; found at creation.
    std::vector<Ref<PetPurchasableZone>> m_petZones;
    Ref<UnlockPetPopup> m_petPopup;

    // After the game-state service, whose pet data the zones read at creation.
    int ExecutionOrder() const override { return 100; }
    // Collects the zones and sets them up at creation, before the canvas's popup manager sets up the first
    // map in its start, so that map's layout is the last word.
    void Awake() override;

    // A map switch: the map's spots and pet ids.
    void SetMap(const InteractPosHolder& map);
    void SetPetPos(const std::vector<Ref<Transform>>& pos);
    // Zone i shows id i; zones past the last id are hidden.
    void SetPetIds(const std::vector<int>& ids);
    void OpenPopup(PetPurchasableZone& zone);
};
