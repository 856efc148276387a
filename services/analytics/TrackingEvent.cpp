#include "services/analytics/TrackingEvent.h"

#include "game/GameManager.h"
#include "services/ads/AdsAdapter.h"

namespace {
std::function<void(std::string_view)>& Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}
}  // namespace

void TrackingEvent::LogFirebase(std::string_view eventName, const Parameters* /*parameters*/) {
    if (Observer()) {
        Observer()(eventName);
    }
}

void TrackingEvent::LogAppFlyer(std::string_view /*eventName*/, const AttributionValues* /*values*/) {}

void TrackingEvent::LogStartLv(int gameId) {
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        ads->ShowInterstitial(gameId, AdsAdapter::where::inter_play_game, false, nullptr, nullptr, false);
    }
    GameManager* manager = GameManager::Instance.get();
    if (manager && manager->_startGame) {
        manager->_startGame = false;
        LogFirebase("start_game_" + std::to_string(gameId));
    }
}

void TrackingEvent::SetObserver(std::function<void(std::string_view)> observer) {
    Observer() = std::move(observer);
}
