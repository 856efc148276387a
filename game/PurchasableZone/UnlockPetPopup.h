#pragma once
// The popup of a pet zone: offers the zone's pet for gems or for its number of watched ads, and delivers it
// through the hatch popup's reveal into the bag.

#include "engine/core/Ref.h"
#include "utilities/UI/BasePopup.h"

#include <string>

class ButtonEffectLogic;
class EggHatcher;
class Image;
class MoneyController;
class PetBag;
class PetPurchasableZone;
class Text;
class TextAnimator;
struct PetItem;

class UnlockPetPopup : public BasePopup {
public:
    // From the scene.
    Ref<Image> m_petImage;
    Ref<Text> m_petName;
    Ref<Text> m_petPrice;
    Ref<Text> m_petAdAmount;
    Ref<ButtonEffectLogic> m_buyWithGemButton;
    Ref<ButtonEffectLogic> m_buyWithAdsButton;
    Ref<ButtonEffectLogic> m_cancelButton;
    Ref<MoneyController> m_gemMoneyController;
    Ref<TextAnimator> m_textAnim;
    // Delivers the pet with its reveal; without one the pet goes straight into m_inventory.
    Ref<EggHatcher> m_hatchPopup;
    Ref<PetBag> m_inventory;

    // Shown.
    const PetItem* m_petData = nullptr;
    Ref<PetPurchasableZone> m_petZone;

    void Awake() override;
    void Show() override;
    // Every close asks for the popup's interstitial.
    void Hide() override;

    // Shows the zone's pet; false (nothing changes) when its id is not in the catalogue.
    bool SetPetData(PetPurchasableZone& zone);
    void SetAdText();
    // Gems: refused with a full bag or too few gems.
    void Buy();
    // One rewarded ad for the zone shown.
    void WatchAds();
    // A completed ad of `zone`: counted; the last one delivers the pet and closes.
    void TryUnlock(PetPurchasableZone& zone);

private:
    PetBag* Bag() const;
    void Deliver(int id);
};
