/*
 * Turns moments of the app into named events for two services. The event methods build a name and
 * its values and pass them to the helpers Analytics and Attribution, which lead to LogFirebase and
 * LogAppFlyer. Both of these run the service call inside Guarded, which logs an exception and
 * swallows it. An event meant for both services goes out in two separate calls, so a failure in
 * one does not keep it from the other. Some ids travel as parameters and others inside the event
 * name, so editing a string here changes what the service receives.
 */
#include "services/analytics/TrackingEvent.h"

#include "game/GameManager.h"
#include "platform/analytics/PlatformAnalytics.h"
#include "platform/attribution/PlatformAttribution.h"
#include "platform/common/PlatformLog.h"
#include "services/remoteconfig/FireBaseRemote.h"
#include "utilities/Data/Consts.h"

#include <charconv>
#include <exception>

namespace {
// Returns a reference to a function-local static, built on first use, so SetObserver can assign
// through it without depending on the order in which other statics are built.
std::function<void(std::string_view)>& Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

// Runs send at once on the calling thread, so lambdas that capture the caller's locals by
// reference are valid. Only what happens inside send is guarded; values built before the call are
// not.
template <typename Send>
void Guarded(std::string_view service, std::string_view eventName, Send&& send) {
    try {
        send();
    } catch (const std::exception& error) {
        PlatformLog::Error(std::string(service) + " event \"" + std::string(eventName) + "\" failed: " + error.what());
    } catch (...) {
        PlatformLog::Error(std::string(service) + " event \"" + std::string(eventName) + "\" failed: unknown error");
    }
}

void Analytics(const std::string& eventName) { TrackingEvent::LogFirebase(eventName); }

// Takes the list by value so that callers can pass a braced list. LogFirebase gets a pointer to
// this local copy and is done with it before returning.
void Analytics(const std::string& eventName, TrackingEvent::Parameters parameters) {
    TrackingEvent::LogFirebase(eventName, &parameters);
}

void Attribution(const std::string& eventName, TrackingEvent::AttributionValues values) {
    TrackingEvent::LogAppFlyer(eventName, &values);
}

AnalyticsParameter Game(int game) { return {Consts::game, game}; }
AnalyticsParameter Placement(TrackingEvent::where placement) {
    return {Consts::placement, AdsAdapter::ToString(placement)};
}

// Attribution values are text, so the index is converted here, while Game keeps it a number for
// analytics.
TrackingEvent::AttributionValues GameValues(int game) { return {{Consts::game, std::to_string(game)}}; }

TrackingEvent::AttributionValues PlacementGameValues(TrackingEvent::where placement, int game) {
    return {{Consts::placement, AdsAdapter::ToString(placement)}, {Consts::game, std::to_string(game)}};
}

// The shortest text that reads back as the same number, as the attribution record expects.
std::string DecimalText(double value) {
    // The shortest form of a double is at most 24 characters, so 64 always suffice and the error
    // code needs no check. to_chars writes no terminating zero, hence the end taken from
    // result.ptr. std::to_string would keep only six decimals and turn 0.0000004 into "0.000000".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Anything but 0 counts as a boat, including the -1 of the home screen.
const char* WingOrBoat(int game) { return game == 0 ? Consts::wing : Consts::boat; }
}  // namespace

void TrackingEvent::LogFirebase(std::string_view eventName, const Parameters* parameters) {
    // Stands before the readiness check so that the observer also learns of events that are then
    // dropped.
    if (Observer()) {
        Observer()(eventName);
    }
    if (!FireBaseRemote::initialized) {
        return;
    }
    Guarded("Analytics", eventName, [&] {
        const std::string name(eventName);
        // Null selects the overload without parameters; an empty but non-null list still goes
        // through the other one.
        if (parameters) {
            Platform::Analytics()->LogEvent(name, *parameters);
        } else {
            Platform::Analytics()->LogEvent(name);
        }
    });
}

void TrackingEvent::LogAppFlyer(std::string_view eventName, const AttributionValues* values) {
    Guarded("Attribution", eventName, [&] {
        // Fetched inside the guard, so an exception from the lookup or from IsStopped is logged
        // like a failed send. The stop state is asked anew for each event.
        const std::shared_ptr<IAttribution> service = Platform::Attribution();
        if (service->IsStopped()) {
            return;
        }
        service->SendEvent(std::string(eventName), values ? *values : AttributionValues{});
    });
}

void TrackingEvent::LogStartLv(int gameId) {
    // The interstitial is requested on every call, whatever _startGame says; only the event below
    // depends on the flag. Without an ad adapter the event can still go out.
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        ads->ShowInterstitial(gameId, AdsAdapter::where::inter_play_game, false, nullptr, nullptr, false);
    }
    GameManager* manager = GameManager::Instance.get();
    if (manager && manager->_startGame) {
        // Lowered before sending, so a second call sends nothing until something raises the flag
        // again. It stays lowered even when LogFirebase drops the event because analytics is not
        // ready.
        manager->_startGame = false;
        Analytics("start_game_" + std::to_string(gameId));
    }
}

int TrackingEvent::CurrentGame() {
    const GameManager* manager = GameManager::Instance.get();
    return manager ? manager->miniGameIndex : -1;
}

// The two services get different details: analytics receives only the game, attribution the
// placement as well.
void TrackingEvent::InterCallShow(int game, where placement) {
    Analytics("ads_inters_call_show", {Game(game)});
    Attribution("af_inters_call_show",
                {{Consts::game, std::to_string(game)}, {Consts::placement, AdsAdapter::ToString(placement)}});
}

void TrackingEvent::InterAvailable(int game) { Attribution("af_inters_available", GameValues(game)); }

void TrackingEvent::InterPassedCapping(int game, bool engagedBonus) {
    // The bonus interstitial swaps only the analytics event, which then carries no game; the
    // attribution event is the same in both cases.
    if (engagedBonus) {
        Analytics("ads_inters_reload_pass1");
    } else {
        Analytics("ads_inters_passed_capping_time", {Game(game)});
    }
    Attribution("af_inters_passed_capping_time", GameValues(game));
}

void TrackingEvent::InterDisplayed(int game, where placement, bool engagedBonus) {
    // Attribution gets the placement without the game here, unlike RewardedDisplayed, which sends
    // both.
    Attribution("af_inters_displayed", {{Consts::placement, AdsAdapter::ToString(placement)}});
    if (engagedBonus) {
        Analytics("ads_inters_reload_success1");
    } else {
        Analytics("ads_inters_displayed", {Placement(placement)});
    }
    // A second analytics event, sent for the bonus interstitial too, with the game in its name: -1
    // gives "ads_inters_displayed_home", 2 gives "ads_inters_displayed_game_2".
    Analytics(game < 0 ? std::string("ads_inters_displayed_home") : "ads_inters_displayed_game_" + std::to_string(game),
              {Placement(placement)});
}

void TrackingEvent::InterShowFail(int game) {
    Analytics("ads_inters_show_fail", {Game(game)});
    Attribution("af_inters_show_fail", GameValues(game));
}

// Both services receive the error text as well as the game; RewardedLoadFail sends the game alone.
void TrackingEvent::InterLoadFail(int game, const std::string& errorMessage) {
    Analytics("ads_inters_load_fail", {Game(game), {Consts::errormsg, errorMessage}});
    Attribution("af_inters_load_fail", {{Consts::game, std::to_string(game)}, {Consts::errormsg, errorMessage}});
}

// Sends nothing to attribution; "af_inters_available" has its own call, InterAvailable.
void TrackingEvent::InterLoadSuccess() { Analytics("ads_inters_load_success"); }

void TrackingEvent::InterClick(int game) {
    Analytics("ads_inters_click", {Game(game)});
    Attribution("af_inters_click", GameValues(game));
}

void TrackingEvent::RewardedCallShow(int game, where placement) {
    Analytics("ads_rewarded_call_show", {Placement(placement), Game(game)});
    Attribution("af_rewarded_call_show", PlacementGameValues(placement, game));
}

void TrackingEvent::RewardedDisplayed(int game, where placement) {
    Analytics("ads_rewarded_displayed", {Placement(placement), Game(game)});
    Attribution("af_rewarded_displayed", PlacementGameValues(placement, game));
}

void TrackingEvent::RewardedShowFail(int game, where placement) {
    Analytics("ads_rewarded_show_fail", {Placement(placement), Game(game)});
    Attribution("af_rewarded_show_fail", PlacementGameValues(placement, game));
}

// Analytics only, with no attribution counterpart.
void TrackingEvent::RewardedNotAvailable(int game) {
    Analytics("ads_rewarded_call_show_but_not_available", {Game(game)});
}

void TrackingEvent::RewardedCompleted(int game, where placement) {
    Analytics("ads_rewarded_completed", {Placement(placement), Game(game)});
    Attribution("af_rewarded_completed", PlacementGameValues(placement, game));
}

void TrackingEvent::RewardedClick(int game) {
    Analytics("ads_rewarded_click", {Game(game)});
    Attribution("af_rewarded_click", GameValues(game));
}

void TrackingEvent::RewardedLoadFail(int game) {
    Analytics("ads_rewarded_load_fail", {Game(game)});
    Attribution("af_rewarded_load_fail", GameValues(game));
}

void TrackingEvent::RewardedLoadSuccess() {
    Analytics("ads_rewarded_load_success");
    // The rewarded counterpart of InterAvailable, but sent together with the load event and with
    // an empty map, since no game is passed in.
    Attribution("af_rewarded_available", {});
}

// The three backup events carry no parameters and do not reach attribution, so game and placement
// come only from the events the caller sends after them.
void TrackingEvent::BackUpRewardCallShow() { Analytics("inter_back_up_reward_call_show"); }

void TrackingEvent::BackUpRewardDisplayed() { Analytics("ads_inters_inter_back_up_reward_displayed"); }

void TrackingEvent::BackUpRewardShowFail() { Analytics("ads_inters_inter_back_up_reward_show_fail"); }

void TrackingEvent::AppOpenShown() { Analytics("ads_aoa_show_success"); }

void TrackingEvent::MrecShown(int game) { Analytics("ads_mrec_show_success", {Game(game)}); }

void TrackingEvent::AdPaid(const std::string& adSource, const std::string& adUnitName, const std::string& adFormat,
                           double revenue, const std::string& currency) {
    // The revenue stays a number here, while the attribution record below carries it twice: as a
    // number in revenue and as text under "value".
    Analytics("ad_impression", {{"ad_platform", "Admob"},
                                {"ad_source", adSource},
                                {"ad_unit_name", adUnitName},
                                {"ad_format", adFormat},
                                {"value", revenue},
                                {"currency", currency}});
    AdRevenueRecord record;
    record.monetizationNetwork = adSource;
    record.mediationNetwork = MediationNetwork::GoogleAdMob;
    record.currencyIso4217Code = "USD";
    record.revenue = revenue;
    record.additionalParameters = {{"ad_platform", "Admob"},        {"ad_source", adSource},
                                   {"ad_unit_name", adUnitName},    {"ad_format", adFormat},
                                   {"value", DecimalText(revenue)}, {"currency", currency}};
    // This call bypasses LogAppFlyer, so it needs its own Guarded. "ad revenue" is only the label
    // used in the error log, not an event name.
    Guarded("Attribution", "ad revenue", [&] { Platform::Attribution()->LogAdRevenue(record); });
}

// The minutes become part of the name: 5 gives "user_engage_duration_5m".
void TrackingEvent::EngagedFor(int minutes) { Analytics("user_engage_duration_" + std::to_string(minutes) + "m"); }

// Game 1 and map 3 give "climb_take_cup_game_1_map_3", so each pair is an event of its own.
void TrackingEvent::CupTaken(int game, int map) {
    Analytics("climb_take_cup_game_" + std::to_string(game) + "_map_" + std::to_string(map));
}

void TrackingEvent::WingBoughtWithMoney(int game, int itemId) {
    // The std::string is needed because WingOrBoat returns a const char*, and two C strings cannot
    // be joined with +.
    Analytics(std::string("climb_buy_") + WingOrBoat(game) + "_with_money_" + std::to_string(itemId));
}

void TrackingEvent::WingBoughtWithGems(int game, int itemId) {
    Analytics(std::string("climb_buy_") + WingOrBoat(game) + "_with_gems_" + std::to_string(itemId));
}

void TrackingEvent::SkinUnlockedInShop(int itemId) { Analytics("rw_climb_buy_skin_in_shop_" + std::to_string(itemId)); }

void TrackingEvent::SkinUnlockedInMap(int itemId) { Analytics("rw_climb_buy_skin_in_map_" + std::to_string(itemId)); }

void TrackingEvent::PetUnlockedByAds(int petId) { Analytics("rw_climb_buy_pet_" + std::to_string(petId)); }

void TrackingEvent::PetBoughtWithGems(int petId) { Analytics("climb_buy_pet_with_gems_" + std::to_string(petId)); }

void TrackingEvent::PetHatched() { Analytics("climb_hatch_pet"); }

void TrackingEvent::AutoHatchStarted() { Analytics("rw_climb_auto_hatch_eggs"); }

void TrackingEvent::Teleported(int mapBefore) { Analytics("climb_teleport_map_" + std::to_string(mapBefore)); }

void TrackingEvent::LockedMapTapped(int currentMap) { Analytics("climb_unlock_map_" + std::to_string(currentMap)); }

void TrackingEvent::AutoClimbUnlocked() { Analytics("rw_climb_auto"); }

void TrackingEvent::StaminaRefilled() { Analytics("rw_climb_stamina"); }

void TrackingEvent::FreeRewardTaken(bool gems) {
    // The parentheses keep the choice apart from the joining, as + binds tighter than ?:.
    Analytics(std::string("rw_climb_free_") + (gems ? Consts::gems : Consts::coins));
}

void TrackingEvent::SpinsBoughtWithGems() { Analytics("climb_buy_spin_with_gem"); }

void TrackingEvent::SpinUsed() { Analytics("climb_lucky_spin"); }

void TrackingEvent::FreeSpinGranted() { Analytics("rw_climb_free_spin"); }

void TrackingEvent::TimedRewardTaken(int rewardId) { Analytics("climb_take_reward_" + std::to_string(rewardId)); }

// Replaces the previous observer. An empty function tests false in LogFirebase and is not called.
void TrackingEvent::SetObserver(std::function<void(std::string_view)> observer) { Observer() = std::move(observer); }
