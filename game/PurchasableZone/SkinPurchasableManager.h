#pragma once
// The skin zones of a minigame scene: places and dresses them for each map and opens the skin unlock popup when
// the player walks into one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class InteractPosHolder;
class SkinPurchasableZone;
class Transform;
class UnlockSkinPopup;

class SkinPurchasableManager : public Component {
public:
    // Every skin zone below the manager, inactive ones included, in hierarchy order; found at creation.
    std::vector<Ref<SkinPurchasableZone>> m_skinZones;
    Ref<UnlockSkinPopup> m_skinPopup;

    // Collects the zones and hooks their entries at creation; only a map's layout dresses them.
    void Awake() override;

    // A map switch: the map's spots and skin ids.
    void SetMap(const InteractPosHolder& map);
    void SetSkinPos(const std::vector<Ref<Transform>>& pos);
    // Zone i shows id i; zones past the last id are hidden.
    void SetSkinsIds(const std::vector<int>& ids);
    void OpenPopup(SkinPurchasableZone& zone);
};
