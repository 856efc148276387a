#pragma once
// The gateway for analytics and attribution events, with one call per event the app sends; failures of
// either service never reach the caller.
//
// Analytics events are dropped (not queued) until FireBaseRemote::initialized; attribution events go out at
// once unless the attribution service reports itself stopped. Callable from the ad SDK's threads: nothing here
// keeps state, and "game" is always passed in by the caller (the minigame index, -1 on the home screen).

#include "platform/analytics/AnalyticsTypes.h"
#include "services/ads/AdsAdapter.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TrackingEvent {
public:
    using Parameters = std::vector<AnalyticsParameter>;
    using AttributionValues = std::map<std::string, std::string>;
    using where = AdsAdapter::where;

    // parameters null: the event carries none.
    static void LogFirebase(std::string_view eventName, const Parameters* parameters = nullptr);
    // values null: sent with an empty map.
    static void LogAppFlyer(std::string_view eventName, const AttributionValues* values = nullptr);
    // A minigame scene started: asks for the "inter_play_game" interstitial and sends "start_game_{0}" once
    // per visit from the menu.
    static void LogStartLv(int gameId);

    // The running minigame's index, -1 on the home screen or before any GameManager exists. Main thread.
    static int CurrentGame();

    // Interstitials.
    static void InterCallShow(int game, where placement);
    static void InterAvailable(int game);
    // engagedBonus: the engaged-user bonus interstitial, which has its own analytics event.
    static void InterPassedCapping(int game, bool engagedBonus);
    static void InterDisplayed(int game, where placement, bool engagedBonus);
    static void InterShowFail(int game);
    static void InterLoadFail(int game, const std::string& errorMessage);
    static void InterLoadSuccess();
    static void InterClick(int game);

    // Rewarded ads.
    static void RewardedCallShow(int game, where placement);
    static void RewardedDisplayed(int game, where placement);
    static void RewardedShowFail(int game, where placement);
    static void RewardedNotAvailable(int game);
    static void RewardedCompleted(int game, where placement);
    static void RewardedClick(int game);
    static void RewardedLoadFail(int game);
    static void RewardedLoadSuccess();

    // The interstitial shown in place of a missing rewarded ad; the caller follows each with the display or
    // show-failure events at placement inter_back_up_reward.
    static void BackUpRewardCallShow();
    static void BackUpRewardDisplayed();
    static void BackUpRewardShowFail();

    static void AppOpenShown();
    static void MrecShown(int game);
    // A paid ad: "ad_impression" to analytics (while it is ready) and the revenue record to attribution.
    static void AdPaid(const std::string& adSource, const std::string& adUnitName, const std::string& adFormat,
                       double revenue, const std::string& currency);
    // Every further 5 minutes of game time: "user_engage_duration_{0}m".
    static void EngagedFor(int minutes);

    // The game's own moments.
    static void CupTaken(int game, int map);
    // Wings in minigame 0, boats elsewhere.
    static void WingBoughtWithMoney(int game, int itemId);
    static void WingBoughtWithGems(int game, int itemId);
    static void SkinUnlockedInShop(int itemId);
    static void SkinUnlockedInMap(int itemId);
    static void PetUnlockedByAds(int petId);
    static void PetBoughtWithGems(int petId);
    static void PetHatched();
    static void AutoHatchStarted();
    static void Teleported(int mapBefore);
    static void LockedMapTapped(int currentMap);
    static void AutoClimbUnlocked();
    static void StaminaRefilled();
    static void FreeRewardTaken(bool gems);
    static void SpinsBoughtWithGems();
    static void SpinUsed();
    static void FreeSpinGranted();
    static void TimedRewardTaken(int rewardId);

    // Sees every analytics event name handed to LogFirebase, ready or not (null: nobody watches). Main thread.
    static void SetObserver(std::function<void(std::string_view)> observer);
};
