#pragma once
// Four buttons of a minigame's interface and the popups they open: the skin shop, the item (wing) shop, the pet
// bag and the timed rewards. A scene without one of them leaves its pair empty.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BasePopup;
class ButtonEffectLogic;

class UIMenuButtons : public Component {
public:
    // From the scene, before Awake.
    Ref<ButtonEffectLogic> m_skin;
    Ref<ButtonEffectLogic> m_shop;
    Ref<ButtonEffectLogic> m_inventory;
    Ref<ButtonEffectLogic> m_rewards;
    Ref<BasePopup> m_skinPopup;
    Ref<BasePopup> m_shopPopup;
    Ref<BasePopup> m_inventoryPopup;
    Ref<BasePopup> m_rewardsPopup;

    // Each button opens its popup through the popup's own Show.
    void Awake() override;
};
