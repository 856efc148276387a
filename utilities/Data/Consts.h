#pragma once
// Shared message texts and analytics words, and the toast for a rewarded ad that failed.

class Consts {
public:
    static constexpr const char* game = "game";
    static constexpr const char* placement = "placement";
    static constexpr const char* errormsg = "errormsg";
    static constexpr const char* no_ads = "No ads available!";
    static constexpr const char* reward_ads_failed = "Watch video failed! Try again!";
    static constexpr const char* coins = "coins";
    static constexpr const char* gems = "gems";
    static constexpr const char* boat = "boat";
    static constexpr const char* wing = "wing";

    // Shows reward_ads_failed when a toast manager is alive; otherwise nothing.
    static void NotiAdsFail();
};
