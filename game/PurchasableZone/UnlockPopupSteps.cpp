/*
 * Ad calls and label texts for the unlock popups, kept as free functions without state. Each looks
 * up the game manager or ad layer when it is called, and does without when there is none.
 */
#include "game/PurchasableZone/UnlockPopupSteps.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/GameManager.h"
#include "services/ads/AdsAdapter.h"
#include "utilities/Data/Consts.h"

namespace UnlockPopupSteps {

int MinigameIndex() { return GameManager::Instance ? GameManager::Instance->MiniGameIndex() : -1; }

void ShowMrec() {
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        ads->ShowMrec();
    }
}

void CloseWithInterstitial(AdPlacement placement) {
    AdsAdapter* ads = AdsAdapter::Instance.get();
    if (ads == nullptr) {
        return;
    }
    ads->HideMrec(true);
    ads->ShowInterstitial(MinigameIndex(), placement, false, nullptr, nullptr, false);
}

// Without an ad layer onComplete is dropped uncalled, so a caller's reward can only come through
// that layer.
void ShowRewarded(AdPlacement placement, std::function<void()> onComplete) {
    AdsAdapter* ads = AdsAdapter::Instance.get();
    if (ads == nullptr) {
        Consts::NotiAdsFail();
        return;
    }
    ads->ShowRewardedVideo(
        MinigameIndex(), std::move(onComplete), [] { Consts::NotiAdsFail(); }, placement);
}

void ShowName(const std::string& name, bool rainbow, Text* label, TextAnimator* animator) {
    // A rainbow name with no animator falls through to the plain label.
    if (rainbow && animator != nullptr) {
        animator->SetText("<rainb>" + name + "</rainb>");
    } else if (label != nullptr) {
        label->SetText(name);
    }
}

std::string AdText(int amount, int maxAmount) {
    return "GET " + std::to_string(amount) + "/" + std::to_string(maxAmount);
}

}  // namespace UnlockPopupSteps
