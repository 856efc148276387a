#pragma once
// The wing zones of a minigame scene: places and dresses them for each map and opens the wing unlock popup when
// the player walks into one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class InteractPosHolder;
class WingPurchasableZone;
class Transform;
class UnlockWingPopup;

class WingPurchasableManager : public Component {
public:
    // Every wing zone below the manager, inactive ones included, in hierarchy order; found at creation.
    std::vector<Ref<WingPurchasableZone>> m_wingZones;
    Ref<UnlockWingPopup> m_wingPopup;

    // After the game-state service, whose wing data the zones read at creation.
    int ExecutionOrder() const override { return 100; }
    // Collects the zones and sets them up at creation, before the canvas's popup manager sets up the first
    // map in its start, so that map's layout is the last word.
    void Awake() override;

    // A map switch: the map's spots and wing ids.
    void SetMap(const InteractPosHolder& map);
    void SetWingPos(const std::vector<Ref<Transform>>& pos);
    // Zone i shows id i; zones past the last id are hidden.
    void SetWingsIds(const std::vector<int>& ids);
    void OpenPopup(WingPurchasableZone& zone);
};
