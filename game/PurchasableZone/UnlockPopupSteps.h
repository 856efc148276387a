#pragma once
// The steps the world unlock popups share: their ads, the rainbow name of top items and the ad progress text.

#include "services/ads/AdPlacement.h"

#include <functional>
#include <string>

class Text;
class TextAnimator;

namespace UnlockPopupSteps {
// The running minigame's index; -1 without a game manager.
int MinigameIndex();
void ShowMrec();
// The popup closed: the medium rectangle goes, the banner comes back, and the popup's interstitial is asked for.
void CloseWithInterstitial(AdPlacement placement);
// A rewarded ad whose failure shows the failed-ad toast; without an ad layer it fails at once.
void ShowRewarded(AdPlacement placement, std::function<void()> onComplete);
// A top item's name in rainbow text through the animator, any other plain.
void ShowName(const std::string& name, bool rainbow, Text* label, TextAnimator* animator);
// "GET {0}/{1}".
std::string AdText(int amount, int maxAmount);
}  // namespace UnlockPopupSteps
