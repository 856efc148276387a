#pragma once
// The popup of a skin zone: every purchase starts with a watched ad; a free skin counts the ad as one step
// of its shared progress, a priced one takes its coins after the ad and unlocks at once.

#include "engine/core/Ref.h"
#include "utilities/UI/BasePopup.h"

class ButtonEffectLogic;
class GameObject;
class Image;
class MoneyController;
class SkinPurchasableZone;
class Text;
class TextAnimator;
struct SkinShopData;

class UnlockSkinPopup : public BasePopup {
public:
    // A price above this, or this many ads or more, shows the name in rainbow text.
    static constexpr double kRainbowPrice = 100000;
    static constexpr int kRainbowAds = 3;

    // From the scene.
    Ref<Image> m_image;
    Ref<Text> m_name;
    Ref<Text> m_moneyPrice;
    Ref<Text> m_adAmount;
    Ref<ButtonEffectLogic> m_buyButton;
    Ref<ButtonEffectLogic> m_cancelButton;
    Ref<MoneyController> m_moneyController;
    Ref<GameObject> m_adWatch;
    Ref<GameObject> m_moneyBuy;
    Ref<TextAnimator> m_textAnim;

    // Shown.
    const SkinShopData* m_currentSkinShopData = nullptr;
    Ref<SkinPurchasableZone> m_currentSkinAdAmount;
    bool m_useMoney = false;

    void Awake() override;
    void Show() override;
    // Every close asks for the popup's interstitial.
    void Hide() override;

    // Shows the zone's skin; false (nothing changes) when its id is not in the catalogue.
    bool SetSkinData(SkinPurchasableZone& zone);
    void UpdateMoney();
    void WatchAds();
    // A completed ad of `zone`.
    void Buy(SkinPurchasableZone& zone);
};
