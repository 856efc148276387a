#pragma once
// The popup of a wing zone: sells the zone's wing for gems, unlocks it for every view of it and equips it.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "utilities/UI/BasePopup.h"

class ButtonEffectLogic;
class Image;
class MoneyController;
class Text;
class TextAnimator;
class WingPurchasableZone;
struct WingDisplayData;

class UnlockWingPopup : public BasePopup {
public:
    // Ids above this show the name in rainbow text.
    static constexpr int kRainbowAbove = 15;

    // From the scene.
    Ref<Image> m_wingImage;
    Ref<Text> m_wingName;
    Ref<Text> m_wingPrice;
    Ref<ButtonEffectLogic> m_buyButton;
    Ref<ButtonEffectLogic> m_cancelButton;
    Ref<MoneyController> m_gemMoneyController;
    Ref<TextAnimator> m_textAnim;

    // Shown.
    const WingDisplayData* m_currentWingData = nullptr;
    Ref<WingPurchasableZone> m_currentWingAdAmount;

    // A wing bought here was saved as the current wing: the wing shop and the player's wing holder follow it.
    Event<int> OnWingEquipped;

    void Awake() override;

    // Shows the zone's wing; false (nothing changes) when its id is not in the catalogue.
    bool SetWingData(WingPurchasableZone& zone);
    // Refused with too few gems (the wallet says so); the popup stays open.
    void Buy();
};
