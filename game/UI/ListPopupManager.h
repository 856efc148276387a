#pragma once
// Sets up every popup of the in-game canvas once, in a fixed order, before the scene's first frame: the
// lists' buttons, then the lists, then the timed rewards, then the current map (which places the world
// zones, so every list is registered before it), then the stamina popup.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class ListDisplayPopup;
class RewardItemManager;
class StaminaPopup;
class TeleportPopup;

class ListPopupManager : public Component {
public:
    // Found at creation among the canvas's descendants, inactive ones included, in hierarchy order.
    std::vector<Ref<ListDisplayPopup>> m_listDisplayPopups;
    Ref<TeleportPopup> m_teleportPopup;
    Ref<RewardItemManager> m_rewardPopup;
    Ref<StaminaPopup> m_staminaPopup;

    void Awake() override;
    void Start() override;
};
