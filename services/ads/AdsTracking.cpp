/*
 * Reports ad steps to Firebase and AppsFlyer, adding the current minigame, the placement or an
 * error text where the event needs it. The helpers at the top build the same facts in two shapes,
 * one for each service, and Both sends a matching pair of events. Methods that log by themselves
 * do so because the two services get different events or only one is told. Nothing is stored here:
 * the game index is read afresh from GameManager for each event.
 */
#include "services/ads/AdsTracking.h"

#include "game/GameManager.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Data/Consts.h"

#include <string>

namespace {
using Parameters = TrackingEvent::Parameters;
using Values = TrackingEvent::AttributionValues;

// Firebase receives the game index as a number; GameValues below sends the same index as text.
Parameters Game() { return {{Consts::game, AdsTracking::CurrentGame()}}; }
Parameters Placement(AdPlacement placement) { return {{Consts::placement, ToString(placement)}}; }
Parameters PlacementAndGame(AdPlacement placement) {
    return {{Consts::placement, ToString(placement)}, {Consts::game, AdsTracking::CurrentGame()}};
}

Values GameValues() { return {{Consts::game, std::to_string(AdsTracking::CurrentGame())}}; }
Values PlacementValues(AdPlacement placement) { return {{Consts::placement, ToString(placement)}}; }
Values PlacementAndGameValues(AdPlacement placement) {
    return {{Consts::placement, ToString(placement)}, {Consts::game, std::to_string(AdsTracking::CurrentGame())}};
}

// The two event names are separate because the services use different prefixes, such as "ads_" and
// "af_". The loggers receive pointers to the caller's temporaries, which live only until the
// calling statement ends.
void Both(std::string_view analytics, const Parameters& parameters, std::string_view attribution,
          const Values& values) {
    TrackingEvent::LogFirebase(analytics, &parameters);
    TrackingEvent::LogAppFlyer(attribution, &values);
}
}  // namespace

int AdsTracking::CurrentGame() {
    const GameManager* manager = GameManager::Instance.get();
    // Without a GameManager the index is -1, which InterDisplayed reports as the home screen.
    return manager ? manager->miniGameIndex : -1;
}

void AdsTracking::InterCallShow(AdPlacement placement) {
    // Only the attribution event carries the placement; the Firebase one has just the game.
    const Values values{{Consts::game, std::to_string(CurrentGame())}, {Consts::placement, ToString(placement)}};
    Both("ads_inters_call_show", Game(), "af_inters_call_show", values);
}

void AdsTracking::InterAvailable() {
    const Values values = GameValues();
    TrackingEvent::LogAppFlyer("af_inters_available", &values);
}

void AdsTracking::InterPassedCapping(bool bonus) {
    // A bonus interstitial has its own Firebase event without parameters, while the attribution
    // event is the same in both cases.
    if (bonus) {
        TrackingEvent::LogFirebase("ads_inters_reload_pass1");
    } else {
        const Parameters parameters = Game();
        TrackingEvent::LogFirebase("ads_inters_passed_capping_time", &parameters);
    }
    const Values values = GameValues();
    TrackingEvent::LogAppFlyer("af_inters_passed_capping_time", &values);
}

void AdsTracking::InterDisplayed(AdPlacement placement, bool bonus) {
    const Values values = PlacementValues(placement);
    TrackingEvent::LogAppFlyer("af_inters_displayed", &values);
    const Parameters parameters = Placement(placement);
    // Bonus and normal displays are counted under different names, but both also log the
    // per-screen event below.
    if (bonus) {
        TrackingEvent::LogFirebase("ads_inters_reload_success1");
    } else {
        TrackingEvent::LogFirebase("ads_inters_displayed", &parameters);
    }
    const int game = CurrentGame();
    // The screen is part of the event name: index 3 gives "ads_inters_displayed_game_3", and a
    // negative index gives the home event.
    const std::string where =
        game < 0 ? "ads_inters_displayed_home" : "ads_inters_displayed_game_" + std::to_string(game);
    TrackingEvent::LogFirebase(where, &parameters);
}

void AdsTracking::InterShowFail() { Both("ads_inters_show_fail", Game(), "af_inters_show_fail", GameValues()); }

void AdsTracking::InterLoadFail(std::string_view error) {
    Parameters parameters = Game();
    // The error view is copied into a string for each set, since both sets own their text.
    parameters.emplace_back(Consts::errormsg, std::string(error));
    Values values = GameValues();
    values.emplace(Consts::errormsg, std::string(error));
    Both("ads_inters_load_fail", parameters, "af_inters_load_fail", values);
}

void AdsTracking::InterLoadSuccess() { TrackingEvent::LogFirebase("ads_inters_load_success"); }

void AdsTracking::InterClick() { Both("ads_inters_click", Game(), "af_inters_click", GameValues()); }

void AdsTracking::RewardCallShow(AdPlacement placement) {
    Both("ads_rewarded_call_show", PlacementAndGame(placement), "af_rewarded_call_show",
         PlacementAndGameValues(placement));
}

void AdsTracking::RewardDisplayed(AdPlacement placement) {
    Both("ads_rewarded_displayed", PlacementAndGame(placement), "af_rewarded_displayed",
         PlacementAndGameValues(placement));
}

void AdsTracking::RewardShowFail(AdPlacement placement) {
    Both("ads_rewarded_show_fail", PlacementAndGame(placement), "af_rewarded_show_fail",
         PlacementAndGameValues(placement));
}

void AdsTracking::RewardNotAvailable() {
    const Parameters parameters = Game();
    TrackingEvent::LogFirebase("ads_rewarded_call_show_but_not_available", &parameters);
}

void AdsTracking::RewardCompleted(AdPlacement placement) {
    Both("ads_rewarded_completed", PlacementAndGame(placement), "af_rewarded_completed",
         PlacementAndGameValues(placement));
}

void AdsTracking::RewardClick() { Both("ads_rewarded_click", Game(), "af_rewarded_click", GameValues()); }

void AdsTracking::RewardLoadFail() { Both("ads_rewarded_load_fail", Game(), "af_rewarded_load_fail", GameValues()); }

void AdsTracking::RewardLoadSuccess() {
    // For rewarded ads the attribution "available" event is sent on load, whereas InterAvailable
    // is sent when an interstitial is requested and found loaded.
    TrackingEvent::LogFirebase("ads_rewarded_load_success");
    // The event has no values, but a named empty set is needed to have an address to pass.
    const Values empty;
    TrackingEvent::LogAppFlyer("af_rewarded_available", &empty);
}

void AdsTracking::AoaShowSuccess() { TrackingEvent::LogFirebase("ads_aoa_show_success"); }

void AdsTracking::MrecShowSuccess() {
    const Parameters parameters = Game();
    TrackingEvent::LogFirebase("ads_mrec_show_success", &parameters);
}
