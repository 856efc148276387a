#pragma once
// The analytics and attribution events of every ad step, with the current minigame as "game".

#include "services/ads/AdPlacement.h"

#include <string_view>

class AdsTracking {
public:
    // The running minigame's index; -1 on the home screen or without a game manager.
    static int CurrentGame();

    static void InterCallShow(AdPlacement placement);
    static void InterAvailable();
    // bonus: the engaged-user interstitial, which logs its own pass event.
    static void InterPassedCapping(bool bonus);
    static void InterDisplayed(AdPlacement placement, bool bonus);
    static void InterShowFail();
    static void InterLoadFail(std::string_view error);
    static void InterLoadSuccess();
    static void InterClick();

    static void RewardCallShow(AdPlacement placement);
    static void RewardDisplayed(AdPlacement placement);
    static void RewardShowFail(AdPlacement placement);
    static void RewardNotAvailable();
    static void RewardCompleted(AdPlacement placement);
    static void RewardClick();
    static void RewardLoadFail();
    static void RewardLoadSuccess();

    static void AoaShowSuccess();
    static void MrecShowSuccess();
};
